import type { TranslationTable } from '../../types';

export default {
  'dates.yesterday': 'Hôm qua',
  'dates.justNow': 'Vừa xong',
  'dates.minutesAgo': { other: '{count} phút trước' },
  'dates.hoursAgo': { other: '{count} giờ trước' },
  'dates.daysAgo': { other: '{count} ngày trước' },
  'dates.listSeparator': ', ',
  'dates.minutesLate': { other: 'Trễ {count} phút' },
  'dates.hoursLate': { other: 'Trễ {count} giờ' },
  'dates.dueNow': 'Bây giờ',
  'dates.minutesLeft': { other: 'Còn {count} phút' },
} satisfies TranslationTable;
