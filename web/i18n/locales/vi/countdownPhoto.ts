import type { TranslationTable } from '../../types';

export default {
  'countdownPhoto.remove': 'Gỡ ảnh',
  'countdownPhoto.unreadable': 'Không mở được ảnh đó.',
  'countdownPhoto.signIn': 'Đăng nhập để thêm ảnh. Ảnh được mã hóa trên thiết bị này như ghi chú của bạn và lưu cùng tài khoản.',
  'countdownPhoto.add': 'Thêm ảnh',
  'countdownPhoto.change': 'Đổi ảnh',
  'countdownPhoto.busy': 'Đang mã hóa…',
  'countdownPhoto.clear': 'Gỡ',
  'countdownPhoto.hint': 'Được mã hóa như ghi chú trước khi rời thiết bị này.',
  'countdownPhoto.failed': 'Không thể thêm ảnh đó',
} satisfies TranslationTable;
