import type { TranslationTable } from '../../types';

export default {
  'sections.allTasks': 'Tareas',
  'sections.show': 'Mostrar {name}',
  'sections.hide': 'Ocultar {name}',
  'sections.options': 'Opciones de {name}',
  'sections.rename': 'Cambiar nombre',
  'sections.addBelow': 'Añadir sección debajo',
  'sections.delete': 'Eliminar sección',
  'sections.deleteQuestion': '¿Eliminar «{name}»?',
  'sections.deleteBody': 'Sus tareas se quedan en la lista, sin sección.',
  'sections.empty': 'No hay tareas. Arrastra una aquí.',
  'sections.namePlaceholder': 'Nombre de la sección',
  'sections.nameLabel': 'Nombre de la sección',
  'sections.deleteTitle': '¿Eliminar «{name}»?',
} satisfies TranslationTable;
