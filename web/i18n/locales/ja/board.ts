import type { TranslationTable } from '../../types';

export default {
  'board.noSection': 'セクションなし',
  'board.tasks': 'タスク',
  'board.dropHere': 'ここにタスクをドロップ',
  'board.addTask': 'タスクを追加',
  'board.column': '{name}（ボード）',
} satisfies TranslationTable;
