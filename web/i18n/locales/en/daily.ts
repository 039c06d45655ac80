import type { TranslationTable } from '../../types';

export default {
  'daily.deadlinePassed': 'Deadline passed',
  'daily.deadlineTodayAt': 'Deadline today at {time}',
  'daily.deadlineToday': 'Deadline today',
  'daily.deadlineTomorrowAt': 'Deadline tomorrow at {time}',
  'daily.deadlineInDays': { one: 'Deadline in {count} day', other: 'Deadline in {count} days' },
} satisfies TranslationTable;
