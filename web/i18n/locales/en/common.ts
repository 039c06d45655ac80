import type { TranslationTable } from '../../types';

export default {
  'common.add': 'Add',
  'common.cancel': 'Cancel',
  'common.undo': 'Undo',
} satisfies TranslationTable;
