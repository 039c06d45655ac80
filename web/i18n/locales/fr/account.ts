import type { TranslationTable } from '../../types';

export default {
  'account.syncErrorWith': 'Erreur de synchronisation : {error}',
  'account.signedOut': 'Déconnecté',
} satisfies TranslationTable;
