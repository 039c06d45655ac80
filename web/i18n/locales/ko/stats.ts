import type { TranslationTable } from '../../types';

export default {
  'stats.listsCount': { other: '목록 {count}개' },
} satisfies TranslationTable;
