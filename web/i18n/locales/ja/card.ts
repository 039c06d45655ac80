import type { TranslationTable } from '../../types';

export default {
  'card.hint': '達成したことの画像です。保存したり送ったりできます。',
  'card.madeWith': 'Quorvane で作成',
  'card.save': '画像を保存',
  'card.saved': '画像を保存しました',
  'card.shareButton': 'シェア',
  'card.failed': '画像を作成できませんでした',
  'card.tasksDone': { other: '件のタスク完了' },
  'card.habitsKept': { other: 'の習慣を達成' },
  'card.hoursOfFocus': { other: '時間の集中' },
  'card.minutesOfFocus': { other: '分の集中' },
  'card.daysInARow': { other: '日連続' },
  'card.tasksOnBestDay': { other: '件(最高の日)' },
  'card.ofTotal': '{done}/{total}',
  'card.myWeek': 'わたしの1週間',
  'card.myMonth': 'わたしの1か月',
  'card.percentAhead': '{pct}% · {ahead} 先行',
  'card.percentOnTrack': '{pct}% · 順調',
} satisfies TranslationTable;
