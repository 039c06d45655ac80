import type { TranslationTable } from '../../types';

export default {
  'errorBoundary.reloadQuorvane': 'Ricarica Quorvane',
  'errorBoundary.downloadACopyOfMyData': 'Scarica una copia dei miei dati',
  'errorBoundary.whatWentWrong': 'Cosa è andato storto',
  'errorBoundary.stillStuck': 'Ancora bloccato?',
} satisfies TranslationTable;
