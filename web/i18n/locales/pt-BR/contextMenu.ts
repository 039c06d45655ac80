import type { TranslationTable } from '../../types';

export default {
  'contextMenu.noDate': 'Sem data',
} satisfies TranslationTable;
