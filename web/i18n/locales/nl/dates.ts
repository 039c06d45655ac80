import type { TranslationTable } from '../../types';

export default {
  'dates.yesterday': 'Gisteren',
  'dates.justNow': 'Zojuist',
  'dates.minutesAgo': { one: '{count} minuut geleden', other: '{count} minuten geleden' },
  'dates.hoursAgo': { one: '{count} uur geleden', other: '{count} uur geleden' },
  'dates.daysAgo': { one: '{count} dag geleden', other: '{count} dagen geleden' },
  'dates.listSeparator': ', ',
  'dates.minutesLate': { one: '{count} minuut te laat', other: '{count} minuten te laat' },
  'dates.hoursLate': { one: '{count} uur te laat', other: '{count} uur te laat' },
  'dates.dueNow': 'Nu',
  'dates.minutesLeft': { one: 'Nog {count} minuut', other: 'Nog {count} minuten' },
} satisfies TranslationTable;
