import type { TranslationTable } from '../../types';

export default {
  'recurrence.daily': 'Daily',
  'recurrence.everyDays': { one: 'Every day', other: 'Every {count} days' },
  'recurrence.weekdays': 'Weekdays',
  'recurrence.weekly': 'Weekly',
  'recurrence.everyWeeks': { one: 'Every week', other: 'Every {count} weeks' },
  'recurrence.monthly': 'Monthly',
  'recurrence.everyMonth': 'Every month',
  'recurrence.everyMonths': { one: 'Every month', other: 'Every {count} months' },
  'recurrence.yearly': 'Yearly',
  'recurrence.everyYear': 'Every year',
  'recurrence.everyYears': { one: 'Every year', other: 'Every {count} years' },
  'recurrence.onDays': '{base} on {days}',
  'recurrence.onNth1': '{base} on the first {weekday}',
  'recurrence.onNth2': '{base} on the second {weekday}',
  'recurrence.onNth3': '{base} on the third {weekday}',
  'recurrence.onNth4': '{base} on the fourth {weekday}',
  'recurrence.onNthLast': '{base} on the last {weekday}',
  'recurrence.ofMonth': '{text} of {month}',
  'recurrence.until': '{base} until {date}',
} satisfies TranslationTable;
