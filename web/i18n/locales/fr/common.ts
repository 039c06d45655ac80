import type { TranslationTable } from '../../types';

export default {
  'common.add': 'Ajouter',
  'common.cancel': 'Annuler',
  'common.undo': 'Annuler',
} satisfies TranslationTable;
