import type { TranslationTable } from '../../types';

export default {
  'stats.listsCount': { one: '{count} liste', many: '{count} de listes', other: '{count} listes' },
} satisfies TranslationTable;
