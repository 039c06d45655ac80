import type { TranslationTable } from '../../types';

export default {
  'reviewTidy.markDone': '「{title}」を完了にする',
  'reviewTidy.delete': '「{title}」を削除',
  'reviewTidy.deleted': 'タスクを削除しました（振り返りと履歴からも）',
} satisfies TranslationTable;
