import type { TranslationTable } from '../../types';

export default {
  'news.unread': { one: '{count} new', other: '{count} new' },
} satisfies TranslationTable;
