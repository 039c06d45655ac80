import type { TranslationTable } from '../../types';

export default {
  'contextMenu.pickDate': 'Scegli una data…',
  'contextMenu.addSubtask': 'Aggiungi sottoattività',
  'contextMenu.noDate': 'Nessuna data',
} satisfies TranslationTable;
