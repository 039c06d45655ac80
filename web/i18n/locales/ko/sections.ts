import type { TranslationTable } from '../../types';

export default {
  'sections.allTasks': '할 일',
} satisfies TranslationTable;
