import type { TranslationTable } from '../../types';

export default {
  'contextMenu.noDate': 'Geen datum',
} satisfies TranslationTable;
