import type { TranslationTable } from '../../types';

export default {
  'taskRow.complete': '「{title}」を完了',
  'taskRow.reopen': '「{title}」を再開',
  'taskRow.untitled': '無題',
  'taskRow.subtasksFirst': '先にサブタスクを完了してください',
  'taskRow.targetReached': '目標達成',
  'taskRow.completed': 'タスクを完了しました',
  'taskRow.readyNow': '着手できます: 「{title}」',
  'taskRow.after': '「{title}」の後',
  'taskRow.afterHint': 'そのタスクが終わるまで待機します',
  'taskRow.laterHint': 'その日まで先送り',
  'taskRow.repeats': '繰り返し',
  'taskRow.reminder': 'リマインダーあり',
  'taskRow.hasNotes': 'メモあり',
  'taskRow.progress': '進捗 {percent}%',
  'taskRow.focused': '{minutes}分集中',
  'taskRow.focusedOf': '約{minutes2}分のうち{minutes}分集中',
  'taskRow.comments': { other: '{count}件のコメント' },
  'taskRow.session': 'セッション {range}',
  'taskRow.nextSession': '次のセッション {when}',
  'taskRow.files': { other: '{count}個のファイル' },
} satisfies TranslationTable;
