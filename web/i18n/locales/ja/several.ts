import type { TranslationTable } from '../../types';

export default {
  'several.name': '名前は？',
  'several.namePlaceholder': '章',
  'several.nameHint': '名前の # が番号になります。# がなければ末尾に番号が付きます。',
  'several.howMany': 'いくつ？',
  'several.startAt': '番号の開始値',
  'several.dated': '終了日までの日付を割り振る',
  'several.start': '開始',
  'several.finish': '終了',
  'several.weekdaysOnly': '平日のみ',
  'several.noDays': '割り振れる日がありません。もっと後の終了日を選んでください。',
  'several.added': { other: '{list}に{count}件のタスクを追加しました。' },
  'several.subtasksTitle': 'サブタスクをまとめて追加',
  'several.addSeveral': 'まとめて追加…',
  'several.addedSubtasks': { other: 'サブタスクを{count}件追加しました。' },
} satisfies TranslationTable;
