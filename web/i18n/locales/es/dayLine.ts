import type { TranslationTable } from '../../types';

export default {
  'dayLine.title': 'Diario',
} satisfies TranslationTable;
