import type { TranslationTable } from '../../types';

export default {
  'sections.allTasks': 'Tareas',
} satisfies TranslationTable;
