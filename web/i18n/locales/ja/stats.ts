import type { TranslationTable } from '../../types';

export default {
  'stats.listsCount': { other: '{count}個のリスト' },
} satisfies TranslationTable;
