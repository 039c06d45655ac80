import type { TranslationTable } from '../../types';

export default {
  'dayBoard.toDo': '할 일 {count}개',
  'dayBoard.nothingPlanned': '계획 없음',
  'dayBoard.add': '추가',
  'dayBoard.addTo': '{day}에 할 일 추가',
  'dayBoard.overdue': '기한 지남',
} satisfies TranslationTable;
