import type { TranslationTable } from '../../types';

export default {
  'tags.overviewTitle': 'Etiquetas',
  'tags.none': 'Aún no hay etiquetas. Añade una a una tarea con #, como #casa.',
} satisfies TranslationTable;
