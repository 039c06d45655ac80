import type { TranslationTable } from '../../types';

export default {
  'board.noSection': 'Sem seção',
  'board.tasks': 'Tarefas',
  'board.dropHere': 'Solte uma tarefa aqui',
  'board.addTask': 'Adicionar tarefa',
  'board.column': '{name}, como quadro',
} satisfies TranslationTable;
