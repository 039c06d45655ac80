import type { TranslationTable } from '../../types';

export default {
  'startScreen.last': '마지막으로 본 곳',
  'startScreen.aList': '목록 하나',
} satisfies TranslationTable;
