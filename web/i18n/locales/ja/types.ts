import type { TranslationTable } from '../../types';

export default {
  'types.nothing': 'なし',
  'types.allOpenTasks': '未完了のタスクすべて',
  'types.roundedSquare': '角丸の四角',
  'types.circle': '円',
  'types.square': '四角',
  'types.classic': 'クラシック',
  'types.left': '左',
  'types.right': '右',
} satisfies TranslationTable;
