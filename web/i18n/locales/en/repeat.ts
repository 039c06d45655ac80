import type { TranslationTable } from '../../types';

export default {
  'repeat.onDay': 'On day {day}',
  'repeat.onDate': 'On {date}',
  'repeat.onNth1': 'On the first {weekday}',
  'repeat.onNth2': 'On the second {weekday}',
  'repeat.onNth3': 'On the third {weekday}',
  'repeat.onNth4': 'On the fourth {weekday}',
  'repeat.onNthLast': 'On the last {weekday}',
} satisfies TranslationTable;
