import type { TranslationTable } from '../../types';

export default {
  'assignments.assignedYou': '{name} vous a attribué « {title} »',
} satisfies TranslationTable;
