import type { TranslationTable } from '../../types';

export default {
  'contextMenu.noDate': 'Kein Datum',
} satisfies TranslationTable;
