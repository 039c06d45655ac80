import type { TranslationTable } from '../../types';

export default {
  'dialog.ok': '확인',
} satisfies TranslationTable;
