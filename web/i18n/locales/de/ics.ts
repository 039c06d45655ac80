import type { TranslationTable } from '../../types';

export default {
  'ics.dueBy': 'Frist: ',
} satisfies TranslationTable;
