import type { TranslationTable } from '../../types';

export default {
  'dialog.ok': 'OK',
} satisfies TranslationTable;
