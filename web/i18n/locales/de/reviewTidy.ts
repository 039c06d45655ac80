import type { TranslationTable } from '../../types';

export default {
  'reviewTidy.markDone': '„{title}“ als erledigt markieren',
  'reviewTidy.delete': '„{title}“ löschen',
  'reviewTidy.deleted': 'Aufgabe gelöscht, auch aus Rückblicken und Verlauf',
} satisfies TranslationTable;
