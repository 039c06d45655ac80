import type { TranslationTable } from '../../types';

export default {
  'duration.weeks': { other: '{count} tuần' },
  'duration.days': { other: '{count} ngày' },
  'duration.hours': { other: '{count} giờ' },
  'duration.minutes': { other: '{count} phút' },
  'duration.hoursMinutes': '{hours} giờ {minutes} phút',
  'duration.before': 'Trước {duration}',
  'duration.atTimeOfTask': 'Đúng giờ của công việc',
  'duration.onTheDayAt': '{time} trong ngày',
  'duration.timeBefore': '{time}, {before}',
  'duration.compactMinutes': '{minutes} phút',
  'duration.compactHours': '{hours} giờ',
  'duration.compactHoursMinutes': '{hours} giờ {minutes} phút',
} satisfies TranslationTable;
