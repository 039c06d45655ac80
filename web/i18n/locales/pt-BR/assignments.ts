import type { TranslationTable } from '../../types';

export default {
  'assignments.assignedYou': '{name} atribuiu “{title}” a você',
} satisfies TranslationTable;
