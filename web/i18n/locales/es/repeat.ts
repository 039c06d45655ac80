import type { TranslationTable } from '../../types';

export default {
  'repeat.onDay': 'El día {day}',
  'repeat.onDate': 'El {date}',
  'repeat.onNth1': 'El primer {weekday}',
  'repeat.onNth2': 'El segundo {weekday}',
  'repeat.onNth3': 'El tercer {weekday}',
  'repeat.onNth4': 'El cuarto {weekday}',
  'repeat.onNthLast': 'El último {weekday}',
} satisfies TranslationTable;
