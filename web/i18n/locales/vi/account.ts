import type { TranslationTable } from '../../types';

export default {
  'account.syncErrorWith': 'Lỗi đồng bộ: {error}',
  'account.signedOut': 'Đã đăng xuất',
} satisfies TranslationTable;
