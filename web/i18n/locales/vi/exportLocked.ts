import type { TranslationTable } from '../../types';

export default {
  'exportLocked.title': 'Danh sách bị khóa',
  'exportLocked.body': { other: '{count} danh sách bị khóa đang đóng. Mở để đưa việc của chúng vào, hoặc xuất mà không có chúng.' },
  'exportLocked.unlocked': 'Đã mở',
  'exportLocked.exportWithout': 'Xuất mà không có danh sách bị khóa',
  'exportLocked.export': 'Xuất',
} satisfies TranslationTable;
