import type { TranslationTable } from '../../types';

export default {
  'bulk.movedTo': 'Has movido {tasks} a {to}',
  'bulk.movedSomeStayed': 'Has movido {tasks} a {to}. Las tareas con archivos se han quedado.',
  'bulk.dateCleared': '{tasks}: fecha quitada',
  'bulk.set': '{tasks}: {what}',
  'bulk.tagAdded': 'Etiqueta #{tag} añadida a {tasks}',
  'bulk.tagRemoved': 'Etiqueta #{tag} quitada de {tasks}',
  'bulk.completed': 'Has completado {tasks}',
  'bulk.deleted': 'Has eliminado {tasks}',
  'bulk.madeSubtasks': 'Has puesto {tasks} dentro de «{title}»',
  'bulk.madeSubtasksSomeStayed': 'Has puesto {tasks} dentro de «{title}». Las tareas con archivos siguen siendo tareas.',
  'bulk.madeSubtasksNone': 'Las tareas con archivos siguen siendo tareas; no se ha puesto nada dentro.',
} satisfies TranslationTable;
