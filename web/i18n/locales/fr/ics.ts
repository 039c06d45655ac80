import type { TranslationTable } from '../../types';

export default {
  'ics.dueBy': 'Échéance : ',
} satisfies TranslationTable;
