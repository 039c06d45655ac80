import type { TranslationTable } from '../../types';

export default {
  'printDay.toDo': { one: '{count} to do', other: '{count} to do' },
  'printDay.done': { one: '{count} done', other: '{count} done' },
  'printDay.habits': { one: '{count} habit', other: '{count} habits' },
  'printDay.since': 'since {date}',
  'printDay.everythingDone': 'Everything for today is done.',
  'printDay.nothingDue': 'Nothing due today.',
  'printDay.toDoHeading': 'To do',
  'printDay.printToday': 'Print today',
} satisfies TranslationTable;
