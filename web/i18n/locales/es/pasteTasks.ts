import type { TranslationTable } from '../../types';

export default {
  'pasteTasks.open': 'Pegar tareas…',
  'pasteTasks.title': 'Pegar tareas',
  'pasteTasks.label': 'Tareas, una por línea',
  'pasteTasks.hint': 'Las fechas y repeticiones de una línea se leen como al escribir. Las líneas con sangría pasan a ser subtareas (con una marca como «- ») o notas.',
  'pasteTasks.add': { one: 'Añadir {count} tarea', many: 'Añadir {count} tareas', other: 'Añadir {count} tareas' },
  'pasteTasks.tooMany': 'Solo se añaden las primeras {max} cada vez.',
  'pasteTasks.added': { one: 'Se añadió {count} tarea a {list}.', many: 'Se añadieron {count} tareas a {list}.', other: 'Se añadieron {count} tareas a {list}.' },
} satisfies TranslationTable;
