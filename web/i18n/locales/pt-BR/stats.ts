import type { TranslationTable } from '../../types';

export default {
  'stats.listsCount': { one: '{count} lista', many: '{count} de listas', other: '{count} listas' },
} satisfies TranslationTable;
