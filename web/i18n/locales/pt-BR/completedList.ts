import type { TranslationTable } from '../../types';

export default {
  'completedList.toolbar': 'Filtrar tarefas concluídas',
  'completedList.range': 'Período',
  'completedList.list': 'Lista',
  'completedList.anyList': 'Qualquer lista',
  'completedList.tag': 'Etiqueta',
  'completedList.anyTag': 'Qualquer etiqueta',
  'completedList.search': 'Pesquisar concluídas',
  'completedList.clearSearch': 'Limpar pesquisa',
  'completedList.sort': 'Ordenar',
  'completedList.sortNewest': 'Mais recentes primeiro',
  'completedList.sortOldest': 'Mais antigas primeiro',
  'completedList.sortTitle': 'Título',
  'completedList.sortList': 'Lista',
  'completedList.sortPriority': 'Prioridade',
  'completedList.reset': 'Redefinir',
  'completedList.done': 'Concluídas: {length}',
  'completedList.dayCount': { one: '{count} tarefa', many: '{count} de tarefas', other: '{count} tarefas' },
  'completedList.noMatch': 'Nenhuma tarefa concluída corresponde a estes filtros.',
  'completedList.none': 'Nada concluído ainda.',
} satisfies TranslationTable;
