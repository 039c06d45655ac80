import type { TranslationTable } from '../../types';

export default {
  'common.add': '追加',
  'common.cancel': 'キャンセル',
  'common.undo': '元に戻す',
} satisfies TranslationTable;
