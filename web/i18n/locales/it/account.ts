import type { TranslationTable } from '../../types';

export default {
  'account.syncErrorWith': 'Errore di sincronizzazione: {error}',
  'account.signedOut': 'Disconnesso',
} satisfies TranslationTable;
