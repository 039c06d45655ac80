import type { TranslationTable } from '../../types';

export default {
  'reviewTidy.markDone': '“{title}” als klaar markeren',
  'reviewTidy.delete': '“{title}” verwijderen',
  'reviewTidy.deleted': 'Taak verwijderd, ook uit overzichten en geschiedenis',
} satisfies TranslationTable;
