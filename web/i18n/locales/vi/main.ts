import type { TranslationTable } from '../../types';

export default {
  'main.signedIn': 'Đã đăng nhập',
  'main.signInFailed': 'Đăng nhập thất bại ({authError})',
} satisfies TranslationTable;
