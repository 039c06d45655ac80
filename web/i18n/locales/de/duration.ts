import type { TranslationTable } from '../../types';

export default {
  'duration.weeks': { one: '{count} Woche', other: '{count} Wochen' },
  'duration.days': { one: '{count} Tag', other: '{count} Tage' },
  'duration.hours': { one: '{count} Stunde', other: '{count} Stunden' },
  'duration.minutes': { one: '{count} Minute', other: '{count} Minuten' },
  'duration.hoursMinutes': '{hours} Std. {minutes} Min.',
  'duration.before': '{duration} vorher',
  'duration.atTimeOfTask': 'Zum Zeitpunkt der Aufgabe',
  'duration.onTheDayAt': '{time} am Tag selbst',
  'duration.timeBefore': '{time}, {before}',
  'duration.compactMinutes': '{minutes} Min.',
  'duration.compactHours': '{hours} Std.',
  'duration.compactHoursMinutes': '{hours} Std. {minutes} Min.',
} satisfies TranslationTable;
