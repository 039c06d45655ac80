import type { TranslationTable } from '../../types';

export default {
  'common.add': 'Hinzufügen',
  'common.cancel': 'Abbrechen',
  'common.undo': 'Rückgängig',
} satisfies TranslationTable;
