import type { TranslationTable } from '../../types';

export default {
  'sections.allTasks': 'Tarefas',
} satisfies TranslationTable;
