import type { TranslationTable } from '../../types';

export default {
  'duration.weeks': { one: '{count} semana', many: '{count} de semanas', other: '{count} semanas' },
  'duration.days': { one: '{count} día', many: '{count} de días', other: '{count} días' },
  'duration.hours': { one: '{count} hora', many: '{count} de horas', other: '{count} horas' },
  'duration.minutes': { one: '{count} minuto', many: '{count} de minutos', other: '{count} minutos' },
  'duration.hoursMinutes': '{hours} h {minutes} min',
  'duration.before': '{duration} antes',
  'duration.atTimeOfTask': 'A la hora de la tarea',
  'duration.onTheDayAt': '{time} el mismo día',
  'duration.timeBefore': '{time}, {before}',
  'duration.compactMinutes': '{minutes} min',
  'duration.compactHours': '{hours} h',
  'duration.compactHoursMinutes': '{hours} h {minutes} min',
} satisfies TranslationTable;
