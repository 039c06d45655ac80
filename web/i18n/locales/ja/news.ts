import type { TranslationTable } from '../../types';

export default {
  'news.unread': { other: '{count}件の新着' },
} satisfies TranslationTable;
