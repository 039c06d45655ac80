import type { TranslationTable } from '../../types';

export default {
  'card.hint': 'Một bức hình về điều bạn đã hoàn thành, để giữ hoặc gửi đi.',
  'card.madeWith': 'Tạo bằng Quorvane',
  'card.save': 'Lưu hình',
  'card.saved': 'Đã lưu hình',
  'card.shareButton': 'Chia sẻ',
  'card.failed': 'Không thể tạo hình',
} satisfies TranslationTable;
