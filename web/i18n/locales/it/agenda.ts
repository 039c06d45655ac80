import type { TranslationTable } from '../../types';

export default {
  'agenda.deadlinesToday': { one: '{count} scadenza', many: '{count} scadenze', other: '{count} scadenze' },
  'agenda.deadlineToday': 'Scadenza oggi: {title}',
  'agenda.checkTodaysTasks': 'Controlla le attività di oggi',
  'agenda.next': 'Prossima: {title}{at}',
} satisfies TranslationTable;
