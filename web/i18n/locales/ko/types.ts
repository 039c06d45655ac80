import type { TranslationTable } from '../../types';

export default {
  'types.nothing': '없음',
  'types.allOpenTasks': '열린 할 일 전체',
  'types.roundedSquare': '둥근 사각형',
  'types.circle': '원',
  'types.square': '사각형',
  'types.classic': '클래식',
  'types.left': '왼쪽',
  'types.right': '오른쪽',
} satisfies TranslationTable;
