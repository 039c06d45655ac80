import type { TranslationTable } from '../../types';

export default {
  'agenda.deadlinesToday': { one: '{count} prazo', many: '{count} prazos', other: '{count} prazos' },
  'agenda.deadlineToday': 'Prazo hoje: {title}',
  'agenda.checkTodaysTasks': 'Confira as tarefas de hoje',
  'agenda.next': 'Próxima: {title}{at}',
} satisfies TranslationTable;
