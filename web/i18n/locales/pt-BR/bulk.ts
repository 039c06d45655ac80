import type { TranslationTable } from '../../types';

export default {
  'bulk.movedTo': 'Você moveu {tasks} para {to}',
  'bulk.movedSomeStayed': 'Você moveu {tasks} para {to}. As tarefas com arquivos ficaram onde estavam.',
  'bulk.dateCleared': '{tasks}: data removida',
  'bulk.set': '{tasks}: {what}',
  'bulk.tagAdded': 'Etiqueta #{tag} adicionada a {tasks}',
  'bulk.tagRemoved': 'Etiqueta #{tag} removida de {tasks}',
  'bulk.completed': 'Você concluiu {tasks}',
  'bulk.deleted': 'Você excluiu {tasks}',
  'bulk.madeSubtasks': 'Você colocou {tasks} dentro de “{title}”',
  'bulk.madeSubtasksSomeStayed': 'Você colocou {tasks} dentro de “{title}”. As tarefas com arquivos continuam como tarefas.',
  'bulk.madeSubtasksNone': 'As tarefas com arquivos continuam como tarefas; nada foi colocado dentro.',
} satisfies TranslationTable;
