import type { TranslationTable } from '../../types';

export default {
  'dates.yesterday': 'Ayer',
  'dates.justNow': 'Ahora mismo',
  'dates.minutesAgo': { one: 'Hace {count} minuto', many: 'Hace {count} de minutos', other: 'Hace {count} minutos' },
  'dates.hoursAgo': { one: 'Hace {count} hora', many: 'Hace {count} de horas', other: 'Hace {count} horas' },
  'dates.daysAgo': { one: 'Hace {count} día', many: 'Hace {count} de días', other: 'Hace {count} días' },
  'dates.listSeparator': ', ',
  'dates.minutesLate': { one: '{count} minuto de retraso', many: '{count} de minutos de retraso', other: '{count} minutos de retraso' },
  'dates.hoursLate': { one: '{count} hora de retraso', many: '{count} de horas de retraso', other: '{count} horas de retraso' },
  'dates.dueNow': 'Ahora',
  'dates.minutesLeft': { one: 'Queda {count} minuto', many: 'Quedan {count} de minutos', other: 'Quedan {count} minutos' },
} satisfies TranslationTable;
