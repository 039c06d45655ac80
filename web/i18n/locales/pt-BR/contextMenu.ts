import type { TranslationTable } from '../../types';

export default {
  'contextMenu.pickDate': 'Escolher uma data…',
  'contextMenu.addSubtask': 'Adicionar subtarefa',
  'contextMenu.noDate': 'Sem data',
} satisfies TranslationTable;
