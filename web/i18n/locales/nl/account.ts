import type { TranslationTable } from '../../types';

export default {
  'account.syncErrorWith': 'Synchronisatiefout: {error}',
  'account.signedOut': 'Afgemeld',
} satisfies TranslationTable;
