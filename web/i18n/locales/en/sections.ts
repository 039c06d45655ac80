import type { TranslationTable } from '../../types';

export default {
  'sections.allTasks': 'Tasks',
} satisfies TranslationTable;
