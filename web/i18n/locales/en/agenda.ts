import type { TranslationTable } from '../../types';

export default {
  'agenda.deadlinesToday': { one: '{count} deadline', other: '{count} deadlines' },
  'agenda.deadlineToday': 'Deadline today: {title}',
  'agenda.checkTodaysTasks': "Check today's tasks",
  'agenda.next': 'Next: {title}{at}',
} satisfies TranslationTable;
