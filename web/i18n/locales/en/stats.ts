import type { TranslationTable } from '../../types';

export default {
  'stats.listsCount': { one: '{count} list', other: '{count} lists' },
} satisfies TranslationTable;
