import type { TranslationTable } from '../../types';

export default {
  'auth.signInLinkNotForThisDevice': 'Liên kết đăng nhập đó không được bắt đầu trên thiết bị này. Hãy bắt đầu lại từ đây.',
  'auth.couldNotReadThatImage': 'Không thể đọc ảnh đó',
  'auth.changePhoto': 'Đổi ảnh',
  'auth.signInOffline': 'Không kết nối được dịch vụ đăng nhập: máy tính này có vẻ đang ngoại tuyến. Hãy kiểm tra kết nối rồi thử lại; trong lúc đó mọi thứ vẫn hoạt động trên thiết bị này.',
} satisfies TranslationTable;
