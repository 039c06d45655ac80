import type { TranslationTable } from '../../types';

export default {
  'common.add': '추가',
  'common.cancel': '취소',
  'common.undo': '실행 취소',
} satisfies TranslationTable;
