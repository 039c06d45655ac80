import type { TranslationTable } from '../../types';

export default {
  'dayBoard.toDo': 'Por hacer: {count}',
  'dayBoard.nothingPlanned': 'Nada planeado',
  'dayBoard.add': 'Añadir',
  'dayBoard.addTo': 'Añadir tarea: {day}',
  'dayBoard.overdue': 'Vencidas',
} satisfies TranslationTable;
