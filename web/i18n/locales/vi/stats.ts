import type { TranslationTable } from '../../types';

export default {
  'stats.listsCount': { other: '{count} danh sách' },
} satisfies TranslationTable;
