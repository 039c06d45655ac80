import type { TranslationTable } from '../../types';

export default {
  'duration.weeks': { one: '{count} week', other: '{count} weken' },
  'duration.days': { one: '{count} dag', other: '{count} dagen' },
  'duration.hours': { one: '{count} uur', other: '{count} uur' },
  'duration.minutes': { one: '{count} minuut', other: '{count} minuten' },
  'duration.hoursMinutes': '{hours} u {minutes} min',
  'duration.before': '{duration} van tevoren',
  'duration.atTimeOfTask': 'Op het tijdstip van de taak',
  'duration.onTheDayAt': '{time} op de dag zelf',
  'duration.timeBefore': '{time}, {before}',
  'duration.compactMinutes': '{minutes} min',
  'duration.compactHours': '{hours} u',
  'duration.compactHoursMinutes': '{hours} u {minutes} min',
} satisfies TranslationTable;
