import type { TranslationTable } from '../../types';

export default {
  'assignments.assignedYou': '{name} assigned you “{title}”',
} satisfies TranslationTable;
