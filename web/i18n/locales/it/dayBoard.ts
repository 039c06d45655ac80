import type { TranslationTable } from '../../types';

export default {
  'dayBoard.toDo': 'Da fare: {count}',
  'dayBoard.nothingPlanned': 'Niente in programma',
  'dayBoard.add': 'Aggiungi',
  'dayBoard.addTo': 'Aggiungi un’attività: {day}',
  'dayBoard.overdue': 'In ritardo',
} satisfies TranslationTable;
