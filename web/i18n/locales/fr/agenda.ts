import type { TranslationTable } from '../../types';

export default {
  'agenda.deadlinesToday': { one: '{count} échéance', many: '{count} échéances', other: '{count} échéances' },
  'agenda.deadlineToday': "Échéance aujourd'hui : {title}",
  'agenda.checkTodaysTasks': 'Consultez les tâches du jour',
  'agenda.next': 'Ensuite : {title}{at}',
} satisfies TranslationTable;
