import type { TranslationTable } from '../../types';

export default {
  'contextMenu.noDate': 'Không có ngày',
} satisfies TranslationTable;
