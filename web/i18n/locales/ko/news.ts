import type { TranslationTable } from '../../types';

export default {
  'news.unread': { other: '새 소식 {count}개' },
} satisfies TranslationTable;
