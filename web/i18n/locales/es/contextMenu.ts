import type { TranslationTable } from '../../types';

export default {
  'contextMenu.pickDate': 'Elegir una fecha…',
  'contextMenu.addSubtask': 'Añadir subtarea',
  'contextMenu.noDate': 'Sin fecha',
} satisfies TranslationTable;
