import type { TranslationTable } from '../../types';

export default {
  'recurrence.daily': 'Hằng ngày',
  'recurrence.everyDays': { other: 'Mỗi {count} ngày' },
  'recurrence.weekdays': 'Ngày làm việc',
  'recurrence.weekly': 'Hằng tuần',
  'recurrence.everyWeeks': { other: 'Mỗi {count} tuần' },
  'recurrence.monthly': 'Hằng tháng',
  'recurrence.everyMonth': 'Hằng tháng',
  'recurrence.everyMonths': { other: 'Mỗi {count} tháng' },
  'recurrence.yearly': 'Hằng năm',
  'recurrence.everyYear': 'Hằng năm',
  'recurrence.everyYears': { other: 'Mỗi {count} năm' },
  'recurrence.onDays': '{base} vào {days}',
  'recurrence.onNth1': '{base} vào {weekday} đầu tiên',
  'recurrence.onNth2': '{base} vào {weekday} thứ 2',
  'recurrence.onNth3': '{base} vào {weekday} thứ 3',
  'recurrence.onNth4': '{base} vào {weekday} thứ 4',
  'recurrence.onNthLast': '{base} vào {weekday} cuối cùng',
  'recurrence.ofMonth': '{text} của {month}',
  'recurrence.until': '{base} đến {date}',
} satisfies TranslationTable;
