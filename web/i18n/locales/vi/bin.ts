import type { TranslationTable } from '../../types';

export default {
  'bin.title': 'Đã xóa gần đây',
  'bin.hint': 'Công việc đã xóa được giữ ở đây 30 ngày, sau đó bị xóa vĩnh viễn.',
  'bin.empty': 'Không có gì bị xóa trong 30 ngày qua.',
  'bin.restore': 'Khôi phục',
  'bin.restoreNamed': 'Khôi phục “{title}”',
  'bin.restoreAll': 'Khôi phục tất cả',
  'bin.emptyBin': 'Xóa vĩnh viễn tất cả',
  'bin.deleteForever': 'Xóa vĩnh viễn',
  'bin.deleteForeverNamed': 'Xóa vĩnh viễn “{title}”',
  'bin.deleted': 'Đã xóa {date}',
  'bin.daysLeft': { other: 'Còn {count} ngày' },
  'bin.files': { other: '{count} tệp' },
  'bin.restoredTo': 'Đã khôi phục vào {list}',
  'bin.restoredCount': { other: 'Đã khôi phục {count} công việc' },
  'bin.foreverTitle': 'Xóa vĩnh viễn “{title}”?',
  'bin.foreverHint': 'Nội dung và tệp của công việc sẽ bị xóa trên mọi thiết bị. Không thể hoàn tác.',
  'bin.foreverManyTitle': { other: 'Xóa vĩnh viễn {count} công việc?' },
  'bin.foreverHintMany': 'Nội dung và tệp của các công việc sẽ bị xóa trên mọi thiết bị. Không thể hoàn tác.',
  'bin.deletedForGood': 'Đã xóa vĩnh viễn',
} satisfies TranslationTable;
