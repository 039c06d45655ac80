import type { TranslationTable } from '../../types';

export default {
  'account.syncErrorWith': 'Synchronisierungsfehler: {error}',
  'account.signedOut': 'Abgemeldet',
} satisfies TranslationTable;
