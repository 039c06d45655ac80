import type { TranslationTable } from '../../types';

export default {
  'organize.everyOpenTask': '未完了のすべてのタスク',
  'organize.due.none': '日付なし',
  'organize.due.overdue': '期限切れ',
  'organize.due.today': '今日が期限',
  'organize.due.week': '今週が期限',
  'organize.due.month': '30日以内が期限',
  'organize.status.done': '完了',
  'organize.status.all': '未完了と完了',
} satisfies TranslationTable;
