import type { TranslationTable } from '../../types';

export default {
  'reviewTidy.markDone': 'Marcar «{title}» como hecha',
  'reviewTidy.delete': 'Eliminar «{title}»',
  'reviewTidy.deleted': 'Tarea eliminada, también de los repasos y del historial',
} satisfies TranslationTable;
