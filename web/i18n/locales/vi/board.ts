import type { TranslationTable } from '../../types';

export default {
  'board.noSection': 'Không có mục',
  'board.tasks': 'Công việc',
  'board.dropHere': 'Thả công việc vào đây',
  'board.addTask': 'Thêm công việc',
  'board.column': '{name}, dạng bảng',
} satisfies TranslationTable;
