import type { TranslationTable } from '../../types';

export default {
  'dates.yesterday': '어제',
  'dates.justNow': '방금',
  'dates.minutesAgo': { other: '{count}분 전' },
  'dates.hoursAgo': { other: '{count}시간 전' },
  'dates.daysAgo': { other: '{count}일 전' },
  'dates.listSeparator': ', ',
  'dates.minutesLate': { other: '{count}분 늦음' },
  'dates.hoursLate': { other: '{count}시간 늦음' },
  'dates.dueNow': '지금',
  'dates.minutesLeft': { other: '{count}분 남음' },
} satisfies TranslationTable;
