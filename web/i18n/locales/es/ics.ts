import type { TranslationTable } from '../../types';

export default {
  'ics.dueBy': 'Fecha límite: ',
} satisfies TranslationTable;
