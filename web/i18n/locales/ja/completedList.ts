import type { TranslationTable } from '../../types';

export default {
  'completedList.toolbar': '完了済みタスクを絞り込む',
  'completedList.range': '期間',
  'completedList.list': 'リスト',
  'completedList.anyList': 'すべてのリスト',
  'completedList.tag': 'タグ',
  'completedList.anyTag': 'すべてのタグ',
  'completedList.search': '完了済みを検索',
  'completedList.clearSearch': '検索をクリア',
  'completedList.sort': '並べ替え',
  'completedList.sortNewest': '新しい順',
  'completedList.sortOldest': '古い順',
  'completedList.sortTitle': 'タイトル',
  'completedList.sortList': 'リスト',
  'completedList.sortPriority': '優先度',
  'completedList.reset': 'リセット',
  'completedList.done': '{length}件完了',
  'completedList.dayCount': { other: '{count}件のタスク' },
  'completedList.noMatch': 'この条件に合う完了済みタスクはありません。',
  'completedList.none': '完了したタスクはまだありません。',
} satisfies TranslationTable;
