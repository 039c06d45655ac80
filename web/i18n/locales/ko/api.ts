import type { TranslationTable } from '../../types';

export default {
  'api.networkError': '네트워크 오류',
  'api.notSignedIn': '로그인되어 있지 않습니다',
  'api.signInFirst': '먼저 로그인하세요',
  'api.timedOut': '제시간에 응답이 없어 가져올 수 없습니다. 다시 시도하세요.',
  'api.tooLarge': '응답이 프로그램이 읽을 수 있는 크기보다 커서 가져올 수 없습니다.',
} satisfies TranslationTable;
