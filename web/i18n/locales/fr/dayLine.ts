import type { TranslationTable } from '../../types';

export default {
  'dayLine.title': 'Journal',
} satisfies TranslationTable;
