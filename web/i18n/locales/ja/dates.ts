import type { TranslationTable } from '../../types';

export default {
  'dates.yesterday': '昨日',
  'dates.justNow': 'たった今',
  'dates.minutesAgo': { other: '{count}分前' },
  'dates.hoursAgo': { other: '{count}時間前' },
  'dates.daysAgo': { other: '{count}日前' },
  'dates.listSeparator': '、',
  'dates.minutesLate': { other: '{count}分遅れ' },
  'dates.hoursLate': { other: '{count}時間遅れ' },
  'dates.dueNow': '今',
  'dates.minutesLeft': { other: 'あと{count}分' },
} satisfies TranslationTable;
