import type { TranslationTable } from '../../types';

export default {
  'dayBoard.toDo': 'A fazer: {count}',
  'dayBoard.nothingPlanned': 'Nada planejado',
  'dayBoard.add': 'Adicionar',
  'dayBoard.addTo': 'Adicionar tarefa: {day}',
  'dayBoard.overdue': 'Atrasadas',
} satisfies TranslationTable;
