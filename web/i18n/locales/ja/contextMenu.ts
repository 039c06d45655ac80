import type { TranslationTable } from '../../types';

export default {
  'contextMenu.pickDate': '日付を選ぶ…',
  'contextMenu.addSubtask': 'サブタスクを追加',
  'contextMenu.noDate': '日付なし',
} satisfies TranslationTable;
