import type { TranslationTable } from '../../types';

export default {
  'away.bookedFrom': 'Absence du {from} au {to}',
  'away.until': 'Absence jusqu’au {date}',
  'away.what': 'Pendant votre absence, les rappels et le résumé du matin sont en pause, et vos tâches peuvent se décaler avec vous.',
  'away.imBack': 'Je suis de retour',
  'away.cancelIt': 'L’annuler',
  'away.welcomeBack': 'Bon retour. Les rappels sont réactivés.',
  'away.from': 'Du',
  'away.untilLabel': 'Au',
  'away.moveDates': 'Décaler les dates de mes tâches',
  'away.moveDatesHint': 'Les tâches prévues pendant votre absence passent au lendemain de votre retour.',
  'away.goQuiet': 'Passer en mode calme',
  'away.started': { one: 'Calme jusqu’au {date}. {count} tâche décalée.', many: 'Calme jusqu’au {date}. {count} de tâches décalées.', other: 'Calme jusqu’au {date}. {count} tâches décalées.' },
  'away.startedNoMove': 'Calme jusqu’au {date}.',
  'away.paused': 'Les rappels et le résumé du matin sont en pause.',
} satisfies TranslationTable;
