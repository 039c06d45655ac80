import type { TranslationTable } from '../../types';

export default {
  'bin.title': '最近削除した項目',
  'bin.hint': '削除したタスクはここに30日間残り、その後完全に削除されます。',
  'bin.empty': '過去30日間に削除したものはありません。',
  'bin.restore': '復元',
  'bin.restoreNamed': '「{title}」を復元',
  'bin.restoreAll': 'すべて復元',
  'bin.emptyBin': 'すべて完全に削除',
  'bin.deleteForever': '完全に削除',
  'bin.deleteForeverNamed': '「{title}」を完全に削除',
  'bin.deleted': '{date}に削除',
  'bin.daysLeft': { other: '残り{count}日' },
  'bin.files': { other: '{count}個のファイル' },
  'bin.restoredTo': '{list}に復元しました',
  'bin.restoredCount': { other: '{count}件のタスクを復元しました' },
  'bin.foreverTitle': '「{title}」を完全に削除しますか？',
  'bin.foreverHint': '本文とファイルがすべてのデバイスから削除されます。元に戻すことはできません。',
  'bin.foreverManyTitle': { other: '{count}件のタスクを完全に削除しますか？' },
  'bin.foreverHintMany': '本文とファイルがすべてのデバイスから削除されます。元に戻すことはできません。',
  'bin.deletedForGood': '完全に削除しました',
} satisfies TranslationTable;
