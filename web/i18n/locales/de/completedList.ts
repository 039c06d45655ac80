import type { TranslationTable } from '../../types';

export default {
  'completedList.toolbar': 'Erledigte Aufgaben filtern',
  'completedList.range': 'Zeitraum',
  'completedList.list': 'Liste',
  'completedList.anyList': 'Alle Listen',
  'completedList.tag': 'Schlagwort',
  'completedList.anyTag': 'Alle Schlagwörter',
  'completedList.search': 'Erledigte durchsuchen',
  'completedList.clearSearch': 'Suche leeren',
  'completedList.sort': 'Sortierung',
  'completedList.sortNewest': 'Neueste zuerst',
  'completedList.sortOldest': 'Älteste zuerst',
  'completedList.sortTitle': 'Titel',
  'completedList.sortList': 'Liste',
  'completedList.sortPriority': 'Priorität',
  'completedList.reset': 'Zurücksetzen',
  'completedList.done': '{length} erledigt',
  'completedList.dayCount': { one: '{count} Aufgabe', other: '{count} Aufgaben' },
  'completedList.noMatch': 'Keine erledigten Aufgaben passen zu diesen Filtern.',
  'completedList.none': 'Noch nichts erledigt.',
} satisfies TranslationTable;
