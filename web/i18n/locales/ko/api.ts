import type { TranslationTable } from '../../types';

export default {
  'api.networkError': '네트워크 오류',
  'api.notSignedIn': '로그인되어 있지 않습니다',
  'api.signInFirst': '먼저 로그인하세요',
} satisfies TranslationTable;
