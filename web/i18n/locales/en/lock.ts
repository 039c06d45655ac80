import type { TranslationTable } from '../../types';

export default {
  'lock.shareLocked': "Locked lists can't be shared. Remove the lock first.",
} satisfies TranslationTable;
