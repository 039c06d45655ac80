import type { TranslationTable } from '../../types';

export default {
  'repeat.onDay': 'Am {day}. des Monats',
  'repeat.onDate': 'Am {date}',
  'repeat.onNth1': 'Am ersten {weekday}',
  'repeat.onNth2': 'Am zweiten {weekday}',
  'repeat.onNth3': 'Am dritten {weekday}',
  'repeat.onNth4': 'Am vierten {weekday}',
  'repeat.onNthLast': 'Am letzten {weekday}',
} satisfies TranslationTable;
