import type { TranslationTable } from '../../types';

export default {
  'assignments.assignedYou': '{name} te asignó «{title}»',
} satisfies TranslationTable;
