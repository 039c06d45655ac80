import type { TranslationTable } from '../../types';

export default {
  'appearance.system': 'Système',
  'appearance.light': 'Clair',
  'appearance.dark': 'Sombre',
  'appearance.trueBlack': 'Noir pur',
  'appearance.trueBlackHint': 'En mode sombre, un fond noir pur : plus doux pour les écrans OLED.',
  'appearance.customColour': 'Couleur personnalisée',
  'appearance.customColourHint': 'La couleur de votre choix ; les nuances claires et sombres en découlent.',
  'appearance.pickAColour': 'Choisir une couleur',
  'appearance.whichSideTheTickSitsOn': 'De quel côté de la tâche se trouve la case.',
  'appearance.seasonal': 'Effets de saison',
  'appearance.snowAgain': 'Faire neiger à nouveau',
  'appearance.fireworksAgain': 'Relancer le feu d’artifice',
  'appearance.seasonalHint': 'De la neige en décembre et des feux d’artifice au Nouvel An.',
  'appearance.snowNote': 'De la neige jusqu’au {date} · désactivable dans Réglages → Apparence',
  'appearance.fireworksNote': 'Feux d’artifice jusqu’au {date} · désactivables dans Réglages → Apparence',
} satisfies TranslationTable;
