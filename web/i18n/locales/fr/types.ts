import type { TranslationTable } from '../../types';

export default {
  'types.nothing': 'Rien',
  'types.allOpenTasks': 'Toutes les tâches ouvertes',
  'types.roundedSquare': 'Carré arrondi',
  'types.circle': 'Cercle',
  'types.square': 'Carré',
  'types.classic': 'Classique',
  'types.left': 'Gauche',
  'types.right': 'Droite',
} satisfies TranslationTable;
