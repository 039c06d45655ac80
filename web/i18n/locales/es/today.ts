import type { TranslationTable } from '../../types';

export default {
  'today.stillPlanned': 'pendientes',
  'today.doneBy': ' · terminas a las {finish}',
  'today.estimated': {
    one: '{estimated} de {count} tarea pendiente de hoy tiene estimación',
    many: '{estimated} de {count} de tareas pendientes de hoy tienen estimación',
    other: '{estimated} de {count} tareas pendientes de hoy tienen estimación',
  },
  'today.focusedToday': '{minutes} de enfoque hoy',
  'today.week': 'Semana {week}',
  'today.dismissWeek': 'Ocultar el número de semana',
  'today.deadlinesSoon': 'Fechas límite próximas',
  'today.hideUntilTomorrow': 'Ocultar hasta mañana',
  'today.hiddenForToday': 'Oculto por hoy. Tus fechas límite volverán a aparecer aquí mañana.',
  'today.plannedAfter': 'Prevista después de su fecha límite',
  'today.untitled': 'Sin título',
  'today.skipped': '{name} omitido por hoy',
  'today.tickHabit': 'Marcar {name}',
} satisfies TranslationTable;
