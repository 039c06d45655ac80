import type { TranslationTable } from '../../types';

export default {
  'agenda.deadlinesToday': { one: '{count} deadline', other: '{count} deadlines' },
  'agenda.deadlineToday': 'Deadline vandaag: {title}',
  'agenda.checkTodaysTasks': 'Bekijk de taken van vandaag',
  'agenda.next': 'Volgende: {title}{at}',
} satisfies TranslationTable;
