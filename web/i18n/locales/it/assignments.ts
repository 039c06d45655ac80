import type { TranslationTable } from '../../types';

export default {
  'assignments.assignedYou': '{name} ti ha assegnato «{title}»',
} satisfies TranslationTable;
