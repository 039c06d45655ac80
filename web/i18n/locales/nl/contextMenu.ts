import type { TranslationTable } from '../../types';

export default {
  'contextMenu.pickDate': 'Kies een datum…',
  'contextMenu.addSubtask': 'Subtaak toevoegen',
  'contextMenu.noDate': 'Geen datum',
} satisfies TranslationTable;
