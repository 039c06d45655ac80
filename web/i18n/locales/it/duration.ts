import type { TranslationTable } from '../../types';

export default {
  'duration.weeks': { one: '{count} settimana', many: '{count} di settimane', other: '{count} settimane' },
  'duration.days': { one: '{count} giorno', many: '{count} di giorni', other: '{count} giorni' },
  'duration.hours': { one: '{count} ora', many: '{count} di ore', other: '{count} ore' },
  'duration.minutes': { one: '{count} minuto', many: '{count} di minuti', other: '{count} minuti' },
  'duration.hoursMinutes': '{hours} h {minutes} min',
  'duration.before': '{duration} prima',
  'duration.atTimeOfTask': 'All’ora dell’attività',
  'duration.onTheDayAt': '{time} il giorno stesso',
  'duration.timeBefore': '{time}, {before}',
  'duration.compactMinutes': '{minutes} min',
  'duration.compactHours': '{hours} h',
  'duration.compactHoursMinutes': '{hours} h {minutes} min',
} satisfies TranslationTable;
