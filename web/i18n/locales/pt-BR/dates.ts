import type { TranslationTable } from '../../types';

export default {
  'dates.yesterday': 'Ontem',
  'dates.justNow': 'Agora mesmo',
  'dates.minutesAgo': { one: 'Há {count} minuto', many: 'Há {count} de minutos', other: 'Há {count} minutos' },
  'dates.hoursAgo': { one: 'Há {count} hora', many: 'Há {count} de horas', other: 'Há {count} horas' },
  'dates.daysAgo': { one: 'Há {count} dia', many: 'Há {count} de dias', other: 'Há {count} dias' },
  'dates.listSeparator': ', ',
  'dates.minutesLate': { one: '{count} minuto de atraso', many: '{count} de minutos de atraso', other: '{count} minutos de atraso' },
  'dates.hoursLate': { one: '{count} hora de atraso', many: '{count} de horas de atraso', other: '{count} horas de atraso' },
  'dates.dueNow': 'Agora',
  'dates.minutesLeft': { one: 'Falta {count} minuto', many: 'Faltam {count} de minutos', other: 'Faltam {count} minutos' },
} satisfies TranslationTable;
