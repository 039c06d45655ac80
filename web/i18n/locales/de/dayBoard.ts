import type { TranslationTable } from '../../types';

export default {
  'dayBoard.toDo': '{count} offen',
  'dayBoard.nothingPlanned': 'Nichts geplant',
  'dayBoard.add': 'Hinzufügen',
  'dayBoard.addTo': 'Aufgabe hinzufügen: {day}',
  'dayBoard.overdue': 'Überfällig',
} satisfies TranslationTable;
