import type { TranslationTable } from '../../types';

export default {
  'done.title': 'Đã xong mọi việc hôm nay',
  'done.line': { other: 'Đã xong {count} công việc' },
  'done.newPicture': 'Hình mới vì đạt cấp {level}',
  'done.share': 'Chia sẻ',
  'done.dialogTitle': 'Hôm nay, đã xong',
  'done.savePicture': 'Lưu hình',
  'done.saved': 'Đã lưu hình',
  'done.couldNotMake': 'Không thể tạo hình',
} satisfies TranslationTable;
