import type { TranslationTable } from '../../types';

export default {
  'notes.placeholder': 'Add notes',
} satisfies TranslationTable;
