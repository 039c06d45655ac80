import type { TranslationTable } from '../../types';

export default {
  'ics.dueBy': '마감: ',
} satisfies TranslationTable;
