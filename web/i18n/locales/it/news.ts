import type { TranslationTable } from '../../types';

export default {
  'news.unread': { one: '{count} nuova', many: '{count} nuove', other: '{count} nuove' },
} satisfies TranslationTable;
