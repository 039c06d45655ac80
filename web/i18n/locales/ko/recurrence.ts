import type { TranslationTable } from '../../types';

export default {
  'recurrence.daily': '매일',
  'recurrence.everyDays': { other: '{count}일마다' },
  'recurrence.weekdays': '평일',
  'recurrence.weekly': '매주',
  'recurrence.everyWeeks': { other: '{count}주마다' },
  'recurrence.monthly': '매월',
  'recurrence.everyMonth': '매월',
  'recurrence.everyMonths': { other: '{count}개월마다' },
  'recurrence.yearly': '매년',
  'recurrence.everyYear': '매년',
  'recurrence.everyYears': { other: '{count}년마다' },
  'recurrence.onDays': '{base} {days}요일',
  'recurrence.onNth1': '{base} 첫째 {weekday}',
  'recurrence.onNth2': '{base} 둘째 {weekday}',
  'recurrence.onNth3': '{base} 셋째 {weekday}',
  'recurrence.onNth4': '{base} 넷째 {weekday}',
  'recurrence.onNthLast': '{base} 마지막 {weekday}',
  'recurrence.ofMonth': '{text}({month})',
  'recurrence.until': '{base}, {date}까지',
} satisfies TranslationTable;
