import type { TranslationTable } from '../../types';

export default {
  'taskActions.movedTo': 'Đã chuyển sang {name}',
  'taskActions.duplicated': 'Đã nhân bản công việc',
  'taskActions.deleteTitle': 'Xóa công việc này?',
  'taskActions.deleteHint': 'Công việc sẽ vào mục Đã xóa gần đây, nơi bạn có thể khôi phục trong 30 ngày.',
  'taskActions.deleted': 'Đã xóa “{title}”',
  'taskActions.deleteRepeatTitle': 'Xóa công việc lặp lại?',
  'taskActions.deleteRepeatMessage': '“{title}” lặp lại: {rule}. Lần tới vào {date}.',
  'taskActions.everyOne': 'Tất cả',
  'taskActions.justThisOne': 'Chỉ lần này',
  'taskActions.skipped': 'Đã bỏ qua. Việc này quay lại vào {date}',
} satisfies TranslationTable;
