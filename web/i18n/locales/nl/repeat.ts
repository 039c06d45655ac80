import type { TranslationTable } from '../../types';

export default {
  'repeat.onDay': 'Op de {day}e van de maand',
  'repeat.onDate': 'Op {date}',
  'repeat.onNth1': 'Op de eerste {weekday}',
  'repeat.onNth2': 'Op de tweede {weekday}',
  'repeat.onNth3': 'Op de derde {weekday}',
  'repeat.onNth4': 'Op de vierde {weekday}',
  'repeat.onNthLast': 'Op de laatste {weekday}',
} satisfies TranslationTable;
