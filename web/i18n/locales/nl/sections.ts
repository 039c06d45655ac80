import type { TranslationTable } from '../../types';

export default {
  'sections.allTasks': 'Taken',
} satisfies TranslationTable;
