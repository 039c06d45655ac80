import type { TranslationTable } from '../../types';

export default {
  'news.unread': { one: '{count} nouvelle', many: '{count} nouvelles', other: '{count} nouvelles' },
} satisfies TranslationTable;
