import type { TranslationTable } from '../../types';

export default {
  'repeat.onDay': '{day}日',
  'repeat.onDate': '{date}',
  'repeat.onNth1': '第1{weekday}',
  'repeat.onNth2': '第2{weekday}',
  'repeat.onNth3': '第3{weekday}',
  'repeat.onNth4': '第4{weekday}',
  'repeat.onNthLast': '最終{weekday}',
} satisfies TranslationTable;
