import type { TranslationTable } from '../../types';

export default {
  'api.networkError': 'Lỗi mạng',
  'api.notSignedIn': 'Chưa đăng nhập',
  'api.signInFirst': 'Hãy đăng nhập trước',
  'api.timedOut': 'Không có phản hồi kịp thời nên không thể tải về. Hãy thử lại.',
  'api.tooLarge': 'Phản hồi lớn hơn mức chương trình đọc nên không thể tải về.',
} satisfies TranslationTable;
