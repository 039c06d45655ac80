import type { TranslationTable } from '../../types';

export default {
  'notes.placeholder': 'Notities toevoegen',
} satisfies TranslationTable;
