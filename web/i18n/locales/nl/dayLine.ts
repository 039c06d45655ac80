import type { TranslationTable } from '../../types';

export default {
  'dayLine.title': 'Dagboek',
} satisfies TranslationTable;
