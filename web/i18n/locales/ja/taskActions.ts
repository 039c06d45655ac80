import type { TranslationTable } from '../../types';

export default {
  'taskActions.movedTo': '{name}に移動しました',
  'taskActions.duplicated': 'タスクを複製しました',
  'taskActions.deleteTitle': 'このタスクを削除しますか？',
  'taskActions.deleteHint': '「最近削除した項目」に移動し、30日間は復元できます。',
  'taskActions.deleted': '「{title}」を削除しました',
  'taskActions.deleteRepeatTitle': '繰り返しタスクを削除しますか？',
  'taskActions.deleteRepeatMessage': '「{title}」は{rule}で繰り返します。次回は{date}です。',
  'taskActions.everyOne': 'すべて',
  'taskActions.justThisOne': '今回のみ',
  'taskActions.skipped': 'スキップしました。次は{date}です',
} satisfies TranslationTable;
