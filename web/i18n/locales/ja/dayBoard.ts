import type { TranslationTable } from '../../types';

export default {
  'dayBoard.toDo': '残り{count}件',
  'dayBoard.nothingPlanned': '予定なし',
  'dayBoard.add': '追加',
  'dayBoard.addTo': '{day}にタスクを追加',
  'dayBoard.overdue': '期限切れ',
} satisfies TranslationTable;
