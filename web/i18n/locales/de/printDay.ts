import type { TranslationTable } from '../../types';

export default {
  'printDay.toDo': { one: '{count} offen', other: '{count} offen' },
  'printDay.done': { one: '{count} erledigt', other: '{count} erledigt' },
  'printDay.habits': { one: '{count} Gewohnheit', other: '{count} Gewohnheiten' },
  'printDay.since': 'seit {date}',
  'printDay.everythingDone': 'Alles für heute ist erledigt.',
  'printDay.nothingDue': 'Heute ist nichts fällig.',
  'printDay.toDoHeading': 'Zu erledigen',
  'printDay.printToday': 'Heute drucken',
} satisfies TranslationTable;
