import type { TranslationTable } from '../../types';

export default {
  'daily.deadlinePassed': 'Đã quá hạn chót',
  'daily.deadlineTodayAt': 'Hạn chót hôm nay lúc {time}',
  'daily.deadlineToday': 'Hạn chót hôm nay',
  'daily.deadlineTomorrowAt': 'Hạn chót ngày mai lúc {time}',
  'daily.deadlineInDays': { other: 'Hạn chót sau {count} ngày' },
} satisfies TranslationTable;
