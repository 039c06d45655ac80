import type { TranslationTable } from '../../types';

export default {
  'common.add': 'Añadir',
  'common.cancel': 'Cancelar',
  'common.undo': 'Deshacer',
} satisfies TranslationTable;
