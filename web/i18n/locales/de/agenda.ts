import type { TranslationTable } from '../../types';

export default {
  'agenda.deadlinesToday': { one: '{count} Frist', other: '{count} Fristen' },
  'agenda.deadlineToday': 'Frist heute: {title}',
  'agenda.checkTodaysTasks': 'Sieh dir die heutigen Aufgaben an',
  'agenda.next': 'Als Nächstes: {title}{at}',
} satisfies TranslationTable;
