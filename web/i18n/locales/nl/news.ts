import type { TranslationTable } from '../../types';

export default {
  'news.unread': { one: '{count} nieuw', other: '{count} nieuw' },
} satisfies TranslationTable;
