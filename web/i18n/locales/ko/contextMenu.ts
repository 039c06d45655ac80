import type { TranslationTable } from '../../types';

export default {
  'contextMenu.noDate': '날짜 없음',
} satisfies TranslationTable;
