import type { TranslationTable } from '../../types';

export default {
  'dayLine.title': 'Diário',
} satisfies TranslationTable;
