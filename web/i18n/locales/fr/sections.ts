import type { TranslationTable } from '../../types';

export default {
  'sections.allTasks': 'Tâches',
} satisfies TranslationTable;
