import type { TranslationTable } from '../../types';

export default {
  'printDay.toDo': { one: '{count} à faire', many: '{count} à faire', other: '{count} à faire' },
  'printDay.done': { one: '{count} terminée', many: '{count} terminées', other: '{count} terminées' },
  'printDay.habits': { one: '{count} habitude', many: '{count} habitudes', other: '{count} habitudes' },
  'printDay.since': 'depuis le {date}',
  'printDay.everythingDone': 'Tout est fait pour aujourd’hui.',
  'printDay.nothingDue': 'Rien de prévu aujourd’hui.',
  'printDay.toDoHeading': 'À faire',
  'printDay.printToday': 'Imprimer aujourd’hui',
} satisfies TranslationTable;
