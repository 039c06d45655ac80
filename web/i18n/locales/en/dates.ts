import type { TranslationTable } from '../../types';

export default {
  'dates.yesterday': 'Yesterday',
  'dates.justNow': 'Just now',
  'dates.minutesAgo': { one: '{count} minute ago', other: '{count} minutes ago' },
  'dates.hoursAgo': { one: '{count} hour ago', other: '{count} hours ago' },
  'dates.daysAgo': { one: '{count} day ago', other: '{count} days ago' },
  'dates.listSeparator': ', ',
  'dates.minutesLate': { one: '{count} minute late', other: '{count} minutes late' },
  'dates.hoursLate': { one: '{count} hour late', other: '{count} hours late' },
  'dates.dueNow': 'Now',
  'dates.minutesLeft': { one: '{count} minute left', other: '{count} minutes left' },
} satisfies TranslationTable;
