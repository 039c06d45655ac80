import type { TranslationTable } from '../../types';

export default {
  'daily.deadlinePassed': 'Scadenza superata',
  'daily.deadlineTodayAt': 'Scadenza oggi alle {time}',
  'daily.deadlineToday': 'Scadenza oggi',
  'daily.deadlineTomorrowAt': 'Scadenza domani alle {time}',
  'daily.deadlineInDays': { one: 'Scadenza tra {count} giorno', many: 'Scadenza tra {count} di giorni', other: 'Scadenza tra {count} giorni' },
} satisfies TranslationTable;
