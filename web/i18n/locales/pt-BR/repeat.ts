import type { TranslationTable } from '../../types';

export default {
  'repeat.onDay': 'No dia {day}',
  'repeat.onDate': 'Em {date}',
  'repeat.onNth1': 'Na primeira {weekday}',
  'repeat.onNth2': 'Na segunda {weekday}',
  'repeat.onNth3': 'Na terceira {weekday}',
  'repeat.onNth4': 'Na quarta {weekday}',
  'repeat.onNthLast': 'Na última {weekday}',
} satisfies TranslationTable;
