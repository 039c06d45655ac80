import type { TranslationTable } from '../../types';

export default {
  'contextMenu.pickDate': '날짜 선택…',
  'contextMenu.addSubtask': '하위 할 일 추가',
  'contextMenu.noDate': '날짜 없음',
} satisfies TranslationTable;
