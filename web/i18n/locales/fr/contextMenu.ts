import type { TranslationTable } from '../../types';

export default {
  'contextMenu.pickDate': 'Choisir une date…',
  'contextMenu.addSubtask': 'Ajouter une sous-tâche',
  'contextMenu.noDate': 'Sans date',
} satisfies TranslationTable;
