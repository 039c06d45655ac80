import type { TranslationTable } from '../../types';

export default {
  'daily.deadlinePassed': 'Fecha límite vencida',
  'daily.deadlineTodayAt': 'Fecha límite hoy a las {time}',
  'daily.deadlineToday': 'Fecha límite hoy',
  'daily.deadlineTomorrowAt': 'Fecha límite mañana a las {time}',
  'daily.deadlineInDays': { one: 'Fecha límite en {count} día', many: 'Fecha límite en {count} de días', other: 'Fecha límite en {count} días' },
} satisfies TranslationTable;
