import type { TranslationTable } from '../../types';

export default {
  'news.unread': { other: '{count} mới' },
} satisfies TranslationTable;
