import type { TranslationTable } from '../../types';

export default {
  'dayBoard.toDo': '{count} to do',
  'dayBoard.nothingPlanned': 'Nothing planned',
  'dayBoard.add': 'Add',
  'dayBoard.addTo': 'Add a task on {day}',
  'dayBoard.overdue': 'Overdue',
} satisfies TranslationTable;
