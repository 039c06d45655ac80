import type { TranslationTable } from '../../types';

export default {
  'contextMenu.noDate': 'Sans date',
} satisfies TranslationTable;
