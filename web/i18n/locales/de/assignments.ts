import type { TranslationTable } from '../../types';

export default {
  'assignments.assignedYou': '{name} hat dir „{title}“ zugewiesen',
} satisfies TranslationTable;
