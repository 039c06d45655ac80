import type { TranslationTable } from '../../types';

export default {
  'news.unread': { one: '{count} nueva', many: '{count} nuevas', other: '{count} nuevas' },
} satisfies TranslationTable;
