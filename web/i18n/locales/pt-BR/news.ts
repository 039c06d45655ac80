import type { TranslationTable } from '../../types';

export default {
  'news.unread': { one: '{count} nova', many: '{count} novas', other: '{count} novas' },
} satisfies TranslationTable;
