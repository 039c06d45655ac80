import type { TranslationTable } from '../../types';

export default {
  'contextMenu.pickDate': 'Chọn ngày…',
  'contextMenu.addSubtask': 'Thêm công việc con',
  'contextMenu.noDate': 'Không có ngày',
} satisfies TranslationTable;
