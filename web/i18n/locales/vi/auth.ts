import type { TranslationTable } from '../../types';

export default {
  'auth.signInLinkNotForThisDevice': 'Liên kết đăng nhập đó không được bắt đầu trên thiết bị này. Hãy bắt đầu lại từ đây.',
  'auth.couldNotReadThatImage': 'Không thể đọc ảnh đó',
  'auth.changePhoto': 'Đổi ảnh',
} satisfies TranslationTable;
