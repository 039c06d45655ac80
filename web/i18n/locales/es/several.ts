import type { TranslationTable } from '../../types';

export default {
  'several.name': '¿Cómo se llamarán?',
  'several.namePlaceholder': 'Capítulo',
  'several.nameHint': 'Un # en el nombre se convierte en el número; si no hay, el número va al final.',
  'several.howMany': '¿Cuántas?',
  'several.startAt': 'Empezar a contar en',
  'several.dated': 'Repartirlas antes de una fecha final',
  'several.start': 'Inicio',
  'several.finish': 'Fin',
  'several.weekdaysOnly': 'Solo días laborables',
  'several.noDays': 'No hay días en los que colocarlas. Elige una fecha final posterior.',
  'several.added': { one: 'Se añadió {count} tarea a {list}.', many: 'Se añadieron {count} de tareas a {list}.', other: 'Se añadieron {count} tareas a {list}.' },
  'several.subtasksTitle': 'Añadir varias subtareas',
  'several.addSeveral': 'Añadir varias…',
  'several.addedSubtasks': { one: 'Se añadió {count} subtarea.', many: 'Se añadieron {count} de subtareas.', other: 'Se añadieron {count} subtareas.' },
} satisfies TranslationTable;
