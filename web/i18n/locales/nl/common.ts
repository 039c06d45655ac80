import type { TranslationTable } from '../../types';

export default {
  'common.add': 'Toevoegen',
  'common.cancel': 'Annuleren',
  'common.undo': 'Ongedaan maken',
} satisfies TranslationTable;
