import type { TranslationTable } from '../../types';

export default {
  'completedList.toolbar': 'Filtrar tareas completadas',
  'completedList.range': 'Periodo',
  'completedList.list': 'Lista',
  'completedList.anyList': 'Cualquier lista',
  'completedList.tag': 'Etiqueta',
  'completedList.anyTag': 'Cualquier etiqueta',
  'completedList.search': 'Buscar en completadas',
  'completedList.clearSearch': 'Borrar búsqueda',
  'completedList.sort': 'Orden',
  'completedList.sortNewest': 'Más recientes primero',
  'completedList.sortOldest': 'Más antiguas primero',
  'completedList.sortTitle': 'Título',
  'completedList.sortList': 'Lista',
  'completedList.sortPriority': 'Prioridad',
  'completedList.reset': 'Restablecer',
  'completedList.done': 'Completadas: {length}',
  'completedList.dayCount': { one: '{count} tarea', many: '{count} de tareas', other: '{count} tareas' },
  'completedList.noMatch': 'Ninguna tarea completada coincide con estos filtros.',
  'completedList.none': 'Aún no has completado nada.',
} satisfies TranslationTable;
