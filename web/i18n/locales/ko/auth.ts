import type { TranslationTable } from '../../types';

export default {
  'auth.signInLinkNotForThisDevice': '이 로그인 링크는 이 기기에서 시작된 것이 아닙니다. 여기서 다시 시작하세요.',
  'auth.couldNotReadThatImage': '이미지를 읽을 수 없습니다',
  'auth.changePhoto': '사진 변경',
} satisfies TranslationTable;
