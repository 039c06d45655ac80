import type { TranslationTable } from '../../types';

export default {
  'daily.deadlinePassed': 'Deadline verstreken',
  'daily.deadlineTodayAt': 'Deadline vandaag om {time}',
  'daily.deadlineToday': 'Deadline vandaag',
  'daily.deadlineTomorrowAt': 'Deadline morgen om {time}',
  'daily.deadlineInDays': { one: 'Deadline over {count} dag', other: 'Deadline over {count} dagen' },
} satisfies TranslationTable;
