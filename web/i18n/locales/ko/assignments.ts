import type { TranslationTable } from '../../types';

export default {
  'assignments.assignedYou': '{name} 님이 “{title}”을(를) 나에게 맡겼습니다',
} satisfies TranslationTable;
