import type { TranslationTable } from '../../types';

export default {
  'dates.yesterday': 'Ieri',
  'dates.justNow': 'Proprio ora',
  'dates.minutesAgo': { one: '{count} minuto fa', many: '{count} di minuti fa', other: '{count} minuti fa' },
  'dates.hoursAgo': { one: '{count} ora fa', many: '{count} di ore fa', other: '{count} ore fa' },
  'dates.daysAgo': { one: '{count} giorno fa', many: '{count} di giorni fa', other: '{count} giorni fa' },
  'dates.listSeparator': ', ',
  'dates.minutesLate': { one: '{count} minuto di ritardo', many: '{count} di minuti di ritardo', other: '{count} minuti di ritardo' },
  'dates.hoursLate': { one: '{count} ora di ritardo', many: '{count} di ore di ritardo', other: '{count} ore di ritardo' },
  'dates.dueNow': 'Ora',
  'dates.minutesLeft': { one: 'Manca {count} minuto', many: 'Mancano {count} di minuti', other: 'Mancano {count} minuti' },
} satisfies TranslationTable;
