import type { TranslationTable } from '../../types';

export default {
  'notes.placeholder': 'Thêm ghi chú',
} satisfies TranslationTable;
