import type { TranslationTable } from '../../types';

export default {
  'bulk.movedTo': '{tasks}を{to}に移動しました',
  'bulk.movedSomeStayed': '{tasks}を{to}に移動しました。ファイル付きのタスクはそのままです。',
  'bulk.dateCleared': '{tasks}: 日付を削除しました',
  'bulk.set': '{tasks}: {what}',
  'bulk.tagAdded': '{tasks}に #{tag} を追加しました',
  'bulk.tagRemoved': '{tasks}から #{tag} を外しました',
  'bulk.completed': '{tasks}を完了しました',
  'bulk.deleted': '{tasks}を削除しました',
  'bulk.madeSubtasks': '{tasks}を「{title}」の下に入れました',
  'bulk.madeSubtasksSomeStayed': '{tasks}を「{title}」の下に入れました。ファイル付きのタスクはタスクのままです。',
  'bulk.madeSubtasksNone': 'ファイル付きのタスクはタスクのままです。何も下に入れませんでした。',
} satisfies TranslationTable;
