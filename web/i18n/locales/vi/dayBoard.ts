import type { TranslationTable } from '../../types';

export default {
  'dayBoard.toDo': 'Còn {count} việc',
  'dayBoard.nothingPlanned': 'Chưa có kế hoạch',
  'dayBoard.add': 'Thêm',
  'dayBoard.addTo': 'Thêm công việc vào {day}',
  'dayBoard.overdue': 'Quá hạn',
} satisfies TranslationTable;
