import type { TranslationTable } from '../../types';

export default {
  'contextMenu.noDate': 'Nessuna data',
} satisfies TranslationTable;
