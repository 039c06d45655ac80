import type { TranslationTable } from '../../types';

export default {
  'news.unread': { one: '{count} neu', other: '{count} neu' },
} satisfies TranslationTable;
