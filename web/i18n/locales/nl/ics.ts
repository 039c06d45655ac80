import type { TranslationTable } from '../../types';

export default {
  'ics.dueBy': 'Deadline: ',
} satisfies TranslationTable;
