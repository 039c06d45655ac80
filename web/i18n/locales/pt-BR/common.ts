import type { TranslationTable } from '../../types';

export default {
  'common.add': 'Adicionar',
  'common.cancel': 'Cancelar',
  'common.undo': 'Desfazer',
} satisfies TranslationTable;
