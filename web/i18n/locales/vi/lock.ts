import type { TranslationTable } from '../../types';

export default {
  'lock.shareLocked': 'Không thể chia sẻ danh sách đã khóa. Hãy gỡ khóa trước.',
  'lock.reminderTitle': 'Lời nhắc',
  'lock.reminderBody': 'Có việc đến hạn. Mở Quorvane để xem.',
} satisfies TranslationTable;
