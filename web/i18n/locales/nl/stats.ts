import type { TranslationTable } from '../../types';

export default {
  'stats.listsCount': { one: '{count} lijst', other: '{count} lijsten' },
} satisfies TranslationTable;
