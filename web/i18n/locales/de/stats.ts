import type { TranslationTable } from '../../types';

export default {
  'stats.listsCount': { one: '{count} Liste', other: '{count} Listen' },
} satisfies TranslationTable;
