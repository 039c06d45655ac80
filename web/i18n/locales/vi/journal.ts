import type { TranslationTable } from '../../types';

export default {
  'journal.title': 'Nhật ký',
  'journal.label': 'Nhật ký',
  'journal.placeholder': 'Vài dòng về hôm nay, nếu bạn muốn.',
  'journal.openMenu': 'Mở menu',
  'journal.count': { other: '{count} mục' },
  'journal.off': 'Nhật ký đang tắt.',
  'journal.turnOn': 'Bật lên',
  'journal.empty': 'Chưa có mục nào. Viết một dòng trên trang Hôm nay, nó sẽ hiện ở đây.',
  'journal.hint': 'Bấm vào một mục để sửa; xóa trống để xóa mục đó.',
  'journal.entryLabel': 'Nhật ký ngày {date}',
} satisfies TranslationTable;
