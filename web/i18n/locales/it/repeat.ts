import type { TranslationTable } from '../../types';

export default {
  'repeat.onDay': 'Il giorno {day}',
  'repeat.onDate': 'Il {date}',
  'repeat.onNth1': 'Il primo {weekday}',
  'repeat.onNth2': 'Il secondo {weekday}',
  'repeat.onNth3': 'Il terzo {weekday}',
  'repeat.onNth4': 'Il quarto {weekday}',
  'repeat.onNthLast': 'L’ultimo {weekday}',
} satisfies TranslationTable;
