import type { TranslationTable } from '../../types';

export default {
  'startScreen.last': '前回の続きから',
  'startScreen.aList': 'リストを選ぶ',
} satisfies TranslationTable;
