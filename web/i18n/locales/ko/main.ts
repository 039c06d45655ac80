import type { TranslationTable } from '../../types';

export default {
  'main.signedIn': '로그인됨',
  'main.signInFailed': '로그인 실패({authError})',
} satisfies TranslationTable;
