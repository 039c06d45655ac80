import type { TranslationTable } from '../../types';

export default {
  'recurrence.daily': 'Dagelijks',
  'recurrence.everyDays': { one: 'Elke dag', other: 'Om de {count} dagen' },
  'recurrence.weekdays': 'Op werkdagen',
  'recurrence.weekly': 'Wekelijks',
  'recurrence.everyWeeks': { one: 'Elke week', other: 'Om de {count} weken' },
  'recurrence.monthly': 'Maandelijks',
  'recurrence.everyMonth': 'Elke maand',
  'recurrence.everyMonths': { one: 'Elke maand', other: 'Om de {count} maanden' },
  'recurrence.yearly': 'Jaarlijks',
  'recurrence.everyYear': 'Elk jaar',
  'recurrence.everyYears': { one: 'Elk jaar', other: 'Om de {count} jaar' },
  'recurrence.onDays': '{base} op {days}',
  'recurrence.onNth1': '{base} op de eerste {weekday}',
  'recurrence.onNth2': '{base} op de tweede {weekday}',
  'recurrence.onNth3': '{base} op de derde {weekday}',
  'recurrence.onNth4': '{base} op de vierde {weekday}',
  'recurrence.onNthLast': '{base} op de laatste {weekday}',
  'recurrence.ofMonth': '{text} van {month}',
  'recurrence.until': '{base} tot {date}',
} satisfies TranslationTable;
