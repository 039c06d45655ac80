import type { TranslationTable } from '../../types';

export default {
  'daily.deadlinePassed': '마감 지남',
  'daily.deadlineTodayAt': '오늘 {time} 마감',
  'daily.deadlineToday': '오늘 마감',
  'daily.deadlineTomorrowAt': '내일 {time} 마감',
  'daily.deadlineInDays': { other: '{count}일 후 마감' },
} satisfies TranslationTable;
