import type { TranslationTable } from '../../types';

export default {
  'recurrence.daily': 'Diariamente',
  'recurrence.everyDays': { one: 'Todo dia', many: 'A cada {count} de dias', other: 'A cada {count} dias' },
  'recurrence.weekdays': 'Dias úteis',
  'recurrence.weekly': 'Semanalmente',
  'recurrence.everyWeeks': { one: 'Toda semana', many: 'A cada {count} de semanas', other: 'A cada {count} semanas' },
  'recurrence.monthly': 'Mensalmente',
  'recurrence.everyMonth': 'Todo mês',
  'recurrence.everyMonths': { one: 'Todo mês', many: 'A cada {count} de meses', other: 'A cada {count} meses' },
  'recurrence.yearly': 'Anualmente',
  'recurrence.everyYear': 'Todo ano',
  'recurrence.everyYears': { one: 'Todo ano', many: 'A cada {count} de anos', other: 'A cada {count} anos' },
  'recurrence.onDays': '{base}: {days}',
  'recurrence.onNth1': '{base} na primeira {weekday}',
  'recurrence.onNth2': '{base} na segunda {weekday}',
  'recurrence.onNth3': '{base} na terceira {weekday}',
  'recurrence.onNth4': '{base} na quarta {weekday}',
  'recurrence.onNthLast': '{base} na última {weekday}',
  'recurrence.ofMonth': '{text} de {month}',
  'recurrence.until': '{base} até {date}',
} satisfies TranslationTable;
