import type { TranslationTable } from '../../types';

export default {
  'board.noSection': '섹션 없음',
  'board.tasks': '할 일',
  'board.dropHere': '여기에 할 일을 놓으세요',
  'board.addTask': '할 일 추가',
  'board.column': '{name}, 보드',
} satisfies TranslationTable;
