import type { TranslationTable } from '../../types';

export default {
  'account.syncErrorWith': 'Sync error: {error}',
  'account.signedOut': 'Signed out',
} satisfies TranslationTable;
