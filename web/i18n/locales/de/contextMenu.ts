import type { TranslationTable } from '../../types';

export default {
  'contextMenu.pickDate': 'Datum wählen…',
  'contextMenu.addSubtask': 'Unteraufgabe hinzufügen',
  'contextMenu.noDate': 'Kein Datum',
} satisfies TranslationTable;
