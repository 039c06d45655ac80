import type { TranslationTable } from '../../types';

export default {
  'ics.dueBy': '締め切り: ',
} satisfies TranslationTable;
