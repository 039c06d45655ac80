import type { TranslationTable } from '../../types';

export default {
  'api.networkError': 'Lỗi mạng',
  'api.notSignedIn': 'Chưa đăng nhập',
  'api.signInFirst': 'Hãy đăng nhập trước',
} satisfies TranslationTable;
