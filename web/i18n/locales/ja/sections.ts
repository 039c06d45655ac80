import type { TranslationTable } from '../../types';

export default {
  'sections.allTasks': 'タスク',
} satisfies TranslationTable;
