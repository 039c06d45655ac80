import type { TranslationTable } from '../../types';

export default {
  'contextMenu.noDate': '日付なし',
} satisfies TranslationTable;
