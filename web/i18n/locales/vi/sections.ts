import type { TranslationTable } from '../../types';

export default {
  'sections.allTasks': 'Công việc',
} satisfies TranslationTable;
