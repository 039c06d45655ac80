import type { TranslationTable } from '../../types';

export default {
  'notes.placeholder': 'Adicionar notas',
} satisfies TranslationTable;
