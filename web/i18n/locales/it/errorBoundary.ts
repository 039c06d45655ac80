import type { TranslationTable } from '../../types';

export default {
  'errorBoundary.reloadQuorvane': 'Ricarica Quorvane',
  'errorBoundary.downloadACopyOfMyData': 'Scarica una copia dei miei dati',
  'errorBoundary.whatWentWrong': 'Cosa è andato storto',
  'errorBoundary.stillStuck': 'Ancora bloccato?',
  'errorBoundary.pageKeptStopping': 'La pagina ha smesso di funzionare più volte di seguito.',
} satisfies TranslationTable;
