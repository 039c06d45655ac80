import type { TranslationTable } from '../../types';

export default {
  'dayBoard.toDo': '{count} te doen',
  'dayBoard.nothingPlanned': 'Niets gepland',
  'dayBoard.add': 'Toevoegen',
  'dayBoard.addTo': 'Taak toevoegen: {day}',
  'dayBoard.overdue': 'Achterstallig',
} satisfies TranslationTable;
