import type { TranslationTable } from '../../types';

export default {
  'reviewTidy.markDone': 'Đánh dấu “{title}” là xong',
  'reviewTidy.delete': 'Xóa “{title}”',
  'reviewTidy.deleted': 'Đã xóa việc, khỏi cả các bản nhìn lại và lịch sử',
} satisfies TranslationTable;
