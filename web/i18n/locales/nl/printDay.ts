import type { TranslationTable } from '../../types';

export default {
  'printDay.toDo': { one: '{count} te doen', other: '{count} te doen' },
  'printDay.done': { one: '{count} gedaan', other: '{count} gedaan' },
  'printDay.habits': { one: '{count} gewoonte', other: '{count} gewoonten' },
  'printDay.since': 'sinds {date}',
  'printDay.everythingDone': 'Alles voor vandaag is gedaan.',
  'printDay.nothingDue': 'Vandaag staat er niets.',
  'printDay.toDoHeading': 'Te doen',
  'printDay.printToday': 'Vandaag afdrukken',
} satisfies TranslationTable;
