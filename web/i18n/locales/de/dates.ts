import type { TranslationTable } from '../../types';

export default {
  'dates.yesterday': 'Gestern',
  'dates.justNow': 'Gerade eben',
  'dates.minutesAgo': { one: 'Vor {count} Minute', other: 'Vor {count} Minuten' },
  'dates.hoursAgo': { one: 'Vor {count} Stunde', other: 'Vor {count} Stunden' },
  'dates.daysAgo': { one: 'Vor {count} Tag', other: 'Vor {count} Tagen' },
  'dates.listSeparator': ', ',
  'dates.minutesLate': { one: '{count} Minute zu spät', other: '{count} Minuten zu spät' },
  'dates.hoursLate': { one: '{count} Stunde zu spät', other: '{count} Stunden zu spät' },
  'dates.dueNow': 'Jetzt',
  'dates.minutesLeft': { one: 'Noch {count} Minute', other: 'Noch {count} Minuten' },
} satisfies TranslationTable;
