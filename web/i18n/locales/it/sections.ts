import type { TranslationTable } from '../../types';

export default {
  'sections.allTasks': 'Attività',
} satisfies TranslationTable;
