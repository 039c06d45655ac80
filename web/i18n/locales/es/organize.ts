import type { TranslationTable } from '../../types';

export default {
  'organize.everyOpenTask': 'Todas las tareas pendientes',
  'organize.due.none': 'Sin fecha',
  'organize.due.overdue': 'Vencidas',
  'organize.due.today': 'Para hoy',
  'organize.due.week': 'Para esta semana',
  'organize.due.month': 'En los próximos 30 días',
  'organize.status.done': 'Hechas',
  'organize.status.all': 'Pendientes y hechas',
} satisfies TranslationTable;
