import type { TranslationTable } from '../../types';

export default {
  'common.add': 'Add',
  'common.cancel': 'Cancel',
  'common.undo': 'Undo',
  'common.today': 'Today',
  'common.tomorrow': 'Tomorrow',
} satisfies TranslationTable;
