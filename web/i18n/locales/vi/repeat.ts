import type { TranslationTable } from '../../types';

export default {
  'repeat.onDay': 'Vào ngày {day}',
  'repeat.onDate': 'Vào {date}',
  'repeat.onNth1': 'Vào {weekday} đầu tiên',
  'repeat.onNth2': 'Vào {weekday} thứ 2',
  'repeat.onNth3': 'Vào {weekday} thứ 3',
  'repeat.onNth4': 'Vào {weekday} thứ 4',
  'repeat.onNthLast': 'Vào {weekday} cuối cùng',
} satisfies TranslationTable;
