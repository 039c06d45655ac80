import type { TranslationTable } from '../../types';

export default {
  'away.bookedFrom': '不在 {from}～{to}',
  'away.until': '{date}まで不在',
  'away.what': '不在の間はリマインダーと朝のサマリーが止まり、タスクの日付も一緒にずらせます。',
  'away.imBack': '戻りました',
  'away.cancelIt': '取り消す',
  'away.welcomeBack': 'おかえりなさい。リマインダーが再開しました。',
  'away.from': '開始',
  'away.untilLabel': '終了',
  'away.moveDates': 'タスクの日付をずらす',
  'away.moveDatesHint': '不在中が期限のタスクは、戻った翌日に移ります。',
  'away.goQuiet': '通知を止める',
  'away.started': { other: '{date} まで通知を止めます。{count} 件のタスクをずらしました。' },
  'away.startedNoMove': '{date} まで通知を止めます。',
  'away.paused': 'リマインダーと朝のサマリーは停止中です。',
} satisfies TranslationTable;
