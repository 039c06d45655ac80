import type { TranslationTable } from '../../types';

export default {
  'today.stillPlanned': 'の予定が残っています',
  'today.doneBy': ' · {finish}ごろ終了',
  'today.estimated': { other: '今日の未完了タスク{count}件のうち{estimated}件に見積もりがあります' },
  'today.focusedToday': '今日の集中 {minutes}',
  'today.week': '第{week}週',
  'today.dismissWeek': '週番号を隠す',
  'today.deadlinesSoon': 'まもなく締め切り',
  'today.hideUntilTomorrow': '明日まで隠す',
  'today.hiddenForToday': '今日は非表示にしました。締め切りは明日またここに表示されます。',
  'today.plannedAfter': '締め切りより後に予定',
  'today.untitled': '無題',
  'today.skipped': '今日の{name}をスキップしました',
  'today.tickHabit': '{name}にチェック',
} satisfies TranslationTable;
