import type { TranslationTable } from '../../types';

export default {
  'notes.placeholder': 'Aggiungi note',
} satisfies TranslationTable;
