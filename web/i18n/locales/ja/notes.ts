import type { TranslationTable } from '../../types';

export default {
  'notes.placeholder': 'メモを追加',
} satisfies TranslationTable;
