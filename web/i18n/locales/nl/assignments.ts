import type { TranslationTable } from '../../types';

export default {
  'assignments.assignedYou': '{name} heeft je ‘{title}’ toegewezen',
} satisfies TranslationTable;
