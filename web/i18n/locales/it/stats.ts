import type { TranslationTable } from '../../types';

export default {
  'stats.listsCount': { one: '{count} lista', many: '{count} di liste', other: '{count} liste' },
} satisfies TranslationTable;
