import type { TranslationTable } from '../../types';

export default {
  'ics.dueBy': 'Prazo: ',
} satisfies TranslationTable;
