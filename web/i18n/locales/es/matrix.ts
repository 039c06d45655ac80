import type { TranslationTable } from '../../types';

export default {
  'matrix.doFirst': 'Hacer primero',
  'matrix.schedule': 'Programar',
  'matrix.delegate': 'Delegar',
  'matrix.later': 'Más tarde',
  'matrix.title': 'Matriz',
  'matrix.note': 'Importancia según la prioridad · urgencia según la fecha. Arrastra para mover.',
  'matrix.doFirstHint': 'Urgente e importante',
  'matrix.scheduleHint': 'Importante, no urgente',
  'matrix.delegateHint': 'Urgente, no importante',
  'matrix.laterHint': 'Ni urgente ni importante',
  'matrix.nothingHere': 'Aquí no hay nada.',
  'matrix.count': { one: '{count} tarea', many: '{count} de tareas', other: '{count} tareas' },
} satisfies TranslationTable;
