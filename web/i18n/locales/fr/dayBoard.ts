import type { TranslationTable } from '../../types';

export default {
  'dayBoard.toDo': '{count} à faire',
  'dayBoard.nothingPlanned': 'Rien de prévu',
  'dayBoard.add': 'Ajouter',
  'dayBoard.addTo': 'Ajouter une tâche : {day}',
  'dayBoard.overdue': 'En retard',
} satisfies TranslationTable;
