import type { TranslationTable } from '../../types';

export default {
  'auth.signInLinkNotForThisDevice': '이 로그인 링크는 이 기기에서 시작된 것이 아닙니다. 여기서 다시 시작하세요.',
  'auth.couldNotReadThatImage': '이미지를 읽을 수 없습니다',
  'auth.changePhoto': '사진 변경',
  'auth.signInOffline':
    '로그인 서비스에 연결할 수 없습니다. 이 컴퓨터가 오프라인 상태인 것 같습니다. 연결을 확인한 뒤 다시 시도하세요. 그동안에도 이 기기에서는 모든 기능을 그대로 사용할 수 있습니다.',
} satisfies TranslationTable;
