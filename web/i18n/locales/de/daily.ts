import type { TranslationTable } from '../../types';

export default {
  'daily.deadlinePassed': 'Frist verstrichen',
  'daily.deadlineTodayAt': 'Frist heute um {time}',
  'daily.deadlineToday': 'Frist heute',
  'daily.deadlineTomorrowAt': 'Frist morgen um {time}',
  'daily.deadlineInDays': { one: 'Frist in {count} Tag', other: 'Frist in {count} Tagen' },
} satisfies TranslationTable;
