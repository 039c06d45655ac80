import type { TranslationTable } from '../../types';

export default {
  'dayLine.title': 'Nhật ký',
} satisfies TranslationTable;
