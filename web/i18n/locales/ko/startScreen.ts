import type { TranslationTable } from '../../types';

export default {
  'startScreen.last': '마지막으로 본 곳',
  'startScreen.aList': '목록 하나',
  'startScreen.listGone': '이 목록은 더 이상 시작할 때 열 수 없습니다. 다른 시작 화면을 선택하세요.',
} satisfies TranslationTable;
