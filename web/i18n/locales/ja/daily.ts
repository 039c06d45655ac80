import type { TranslationTable } from '../../types';

export default {
  'daily.deadlinePassed': '締め切りを過ぎています',
  'daily.deadlineTodayAt': '今日 {time} が締め切り',
  'daily.deadlineToday': '今日が締め切り',
  'daily.deadlineTomorrowAt': '明日 {time} が締め切り',
  'daily.deadlineInDays': { other: '締め切りまで{count}日' },
} satisfies TranslationTable;
