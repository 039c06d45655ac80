import type { TranslationTable } from '../../types';

export default {
  'notes.placeholder': '메모 추가',
} satisfies TranslationTable;
