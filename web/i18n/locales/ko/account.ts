import type { TranslationTable } from '../../types';

export default {
  'account.syncErrorWith': '동기화 오류: {error}',
  'account.signedOut': '로그아웃됨',
} satisfies TranslationTable;
