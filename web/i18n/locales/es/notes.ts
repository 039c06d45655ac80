import type { TranslationTable } from '../../types';

export default {
  'notes.placeholder': 'Añadir notas',
} satisfies TranslationTable;
