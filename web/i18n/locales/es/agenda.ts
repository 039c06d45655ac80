import type { TranslationTable } from '../../types';

export default {
  'agenda.deadlinesToday': { one: '{count} fecha límite', many: '{count} fechas límite', other: '{count} fechas límite' },
  'agenda.deadlineToday': 'Fecha límite hoy: {title}',
  'agenda.checkTodaysTasks': 'Revisa las tareas de hoy',
  'agenda.next': 'Siguiente: {title}{at}',
} satisfies TranslationTable;
