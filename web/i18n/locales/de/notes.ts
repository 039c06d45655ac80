import type { TranslationTable } from '../../types';

export default {
  'notes.placeholder': 'Notizen hinzufügen',
} satisfies TranslationTable;
