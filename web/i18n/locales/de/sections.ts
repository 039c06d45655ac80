import type { TranslationTable } from '../../types';

export default {
  'sections.allTasks': 'Aufgaben',
} satisfies TranslationTable;
