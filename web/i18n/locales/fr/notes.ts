import type { TranslationTable } from '../../types';

export default {
  'notes.placeholder': 'Ajouter des notes',
} satisfies TranslationTable;
