import type { TranslationTable } from '../../types';

export default {
  'contextMenu.noDate': 'Sin fecha',
} satisfies TranslationTable;
