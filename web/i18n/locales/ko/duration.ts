import type { TranslationTable } from '../../types';

export default {
  'duration.weeks': { other: '{count}주' },
  'duration.days': { other: '{count}일' },
  'duration.hours': { other: '{count}시간' },
  'duration.minutes': { other: '{count}분' },
  'duration.hoursMinutes': '{hours}시간 {minutes}분',
  'duration.before': '{duration} 전',
  'duration.atTimeOfTask': '할 일 시간에',
  'duration.onTheDayAt': '당일 {time}',
  'duration.timeBefore': '{before} {time}',
  'duration.compactMinutes': '{minutes}분',
  'duration.compactHours': '{hours}시간',
  'duration.compactHoursMinutes': '{hours}시간 {minutes}분',
} satisfies TranslationTable;
