import type { TranslationTable } from '../../types';

export default {
  'common.add': 'Aggiungi',
  'common.cancel': 'Annulla',
  'common.undo': 'Annulla',
} satisfies TranslationTable;
