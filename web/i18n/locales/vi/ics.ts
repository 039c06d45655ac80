import type { TranslationTable } from '../../types';

export default {
  'ics.dueBy': 'Hạn chót: ',
} satisfies TranslationTable;
