import type { TranslationTable } from '../../types';

export default {
  'assignments.assignedYou': '{name}さんが「{title}」をあなたに割り当てました',
} satisfies TranslationTable;
