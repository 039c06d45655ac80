import type { TranslationTable } from '../../types';

export default {
  'assignments.assignedYou': '{name} đã giao cho bạn “{title}”',
} satisfies TranslationTable;
