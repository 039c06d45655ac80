import type { TranslationTable } from '../../types';

export default {
  'pasteTasks.open': 'Colar tarefas…',
  'pasteTasks.title': 'Colar tarefas',
  'pasteTasks.label': 'Tarefas, uma por linha',
  'pasteTasks.hint': 'Datas e repetições numa linha são lidas como ao digitar. Linhas recuadas viram subtarefas (com um marcador como “- ”) ou notas.',
  'pasteTasks.add': { one: 'Adicionar {count} tarefa', many: 'Adicionar {count} tarefas', other: 'Adicionar {count} tarefas' },
  'pasteTasks.tooMany': 'Só as primeiras {max} são adicionadas de cada vez.',
  'pasteTasks.added': { one: '{count} tarefa adicionada a {list}.', many: '{count} tarefas adicionadas a {list}.', other: '{count} tarefas adicionadas a {list}.' },
} satisfies TranslationTable;
