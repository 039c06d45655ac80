import type { TranslationTable } from '../../types';

export default {
  'recurrence.daily': 'Cada día',
  'recurrence.everyDays': { one: 'Cada día', many: 'Cada {count} de días', other: 'Cada {count} días' },
  'recurrence.weekdays': 'Entre semana',
  'recurrence.weekly': 'Cada semana',
  'recurrence.everyWeeks': { one: 'Cada semana', many: 'Cada {count} de semanas', other: 'Cada {count} semanas' },
  'recurrence.monthly': 'Cada mes',
  'recurrence.everyMonth': 'Cada mes',
  'recurrence.everyMonths': { one: 'Cada mes', many: 'Cada {count} de meses', other: 'Cada {count} meses' },
  'recurrence.yearly': 'Cada año',
  'recurrence.everyYear': 'Cada año',
  'recurrence.everyYears': { one: 'Cada año', many: 'Cada {count} de años', other: 'Cada {count} años' },
  'recurrence.onDays': '{base} los {days}',
  'recurrence.onNth1': '{base} el primer {weekday}',
  'recurrence.onNth2': '{base} el segundo {weekday}',
  'recurrence.onNth3': '{base} el tercer {weekday}',
  'recurrence.onNth4': '{base} el cuarto {weekday}',
  'recurrence.onNthLast': '{base} el último {weekday}',
  'recurrence.ofMonth': '{text} de {month}',
  'recurrence.until': '{base} hasta el {date}',
} satisfies TranslationTable;
