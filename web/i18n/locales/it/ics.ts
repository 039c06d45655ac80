import type { TranslationTable } from '../../types';

export default {
  'ics.dueBy': 'Scadenza: ',
} satisfies TranslationTable;
