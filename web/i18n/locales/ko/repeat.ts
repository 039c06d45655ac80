import type { TranslationTable } from '../../types';

export default {
  'repeat.onDay': '{day}일',
  'repeat.onDate': '{date}',
  'repeat.onNth1': '첫째 {weekday}',
  'repeat.onNth2': '둘째 {weekday}',
  'repeat.onNth3': '셋째 {weekday}',
  'repeat.onNth4': '넷째 {weekday}',
  'repeat.onNthLast': '마지막 {weekday}',
} satisfies TranslationTable;
