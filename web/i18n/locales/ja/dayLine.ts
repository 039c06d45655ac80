import type { TranslationTable } from '../../types';

export default {
  'dayLine.title': '日記',
} satisfies TranslationTable;
