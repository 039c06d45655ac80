import type { TranslationTable } from '../../types';

export default {
  'contextMenu.noDate': 'No date',
} satisfies TranslationTable;
