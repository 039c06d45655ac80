import type { TranslationTable } from '../../types';

export default {
  'board.noSection': 'Sin sección',
  'board.tasks': 'Tareas',
  'board.dropHere': 'Suelta una tarea aquí',
  'board.addTask': 'Añadir tarea',
  'board.column': '{name}, como tablero',
} satisfies TranslationTable;
