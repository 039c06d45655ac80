import type { TranslationTable } from '../../types';

export default {
  'recurrence.daily': 'Täglich',
  'recurrence.everyDays': { one: 'Jeden Tag', other: 'Alle {count} Tage' },
  'recurrence.weekdays': 'Werktags',
  'recurrence.weekly': 'Wöchentlich',
  'recurrence.everyWeeks': { one: 'Jede Woche', other: 'Alle {count} Wochen' },
  'recurrence.monthly': 'Monatlich',
  'recurrence.everyMonth': 'Jeden Monat',
  'recurrence.everyMonths': { one: 'Jeden Monat', other: 'Alle {count} Monate' },
  'recurrence.yearly': 'Jährlich',
  'recurrence.everyYear': 'Jedes Jahr',
  'recurrence.everyYears': { one: 'Jedes Jahr', other: 'Alle {count} Jahre' },
  'recurrence.onDays': '{base} am {days}',
  'recurrence.onNth1': '{base} am ersten {weekday}',
  'recurrence.onNth2': '{base} am zweiten {weekday}',
  'recurrence.onNth3': '{base} am dritten {weekday}',
  'recurrence.onNth4': '{base} am vierten {weekday}',
  'recurrence.onNthLast': '{base} am letzten {weekday}',
  'recurrence.ofMonth': '{text} im {month}',
  'recurrence.until': '{base} bis zum {date}',
} satisfies TranslationTable;
