import type { TranslationTable } from '../../types';

export default {
  'dayLine.title': '일기',
} satisfies TranslationTable;
