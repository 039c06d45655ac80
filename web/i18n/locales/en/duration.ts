import type { TranslationTable } from '../../types';

export default {
  'duration.weeks': { one: '{count} week', other: '{count} weeks' },
  'duration.days': { one: '{count} day', other: '{count} days' },
  'duration.hours': { one: '{count} hour', other: '{count} hours' },
  'duration.minutes': { one: '{count} minute', other: '{count} minutes' },
  'duration.hoursMinutes': '{hours} h {minutes} min',
  'duration.before': '{duration} before',
  'duration.atTimeOfTask': 'At time of task',
  'duration.compactMinutes': '{minutes}m',
  'duration.compactHours': '{hours}h',
  'duration.compactHoursMinutes': '{hours}h {minutes}m',
  'duration.onTheDayAt': '{time} on the day',
  'duration.timeBefore': '{time}, {before}',
} satisfies TranslationTable;
