import type { TranslationTable } from '../../types';

export default {
  'printDay.toDo': { one: '{count} da fare', many: '{count} da fare', other: '{count} da fare' },
  'printDay.done': { one: '{count} fatta', many: '{count} fatte', other: '{count} fatte' },
  'printDay.habits': { one: '{count} abitudine', many: '{count} abitudini', other: '{count} abitudini' },
  'printDay.since': 'dal {date}',
  'printDay.everythingDone': 'Tutto quello di oggi è fatto.',
  'printDay.nothingDue': 'Niente in scadenza oggi.',
  'printDay.toDoHeading': 'Da fare',
  'printDay.printToday': 'Stampa oggi',
} satisfies TranslationTable;
