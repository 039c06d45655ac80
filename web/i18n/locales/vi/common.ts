import type { TranslationTable } from '../../types';

export default {
  'common.add': 'Thêm',
  'common.cancel': 'Hủy',
  'common.undo': 'Hoàn tác',
} satisfies TranslationTable;
