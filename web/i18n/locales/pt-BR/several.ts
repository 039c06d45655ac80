import type { TranslationTable } from '../../types';

export default {
  'several.name': 'Como elas devem se chamar?',
  'several.namePlaceholder': 'Capítulo',
  'several.nameHint': 'Um # no nome vira o número; sem ele, o número vai no final.',
  'several.howMany': 'Quantas?',
  'several.startAt': 'Começar a contar em',
  'several.dated': 'Distribuir antes de uma data final',
  'several.start': 'Início',
  'several.finish': 'Fim',
  'several.weekdaysOnly': 'Só dias úteis',
  'several.noDays': 'Não há dias para colocá-las. Escolha uma data final mais adiante.',
  'several.added': { one: '{count} tarefa adicionada a {list}.', many: '{count} de tarefas adicionadas a {list}.', other: '{count} tarefas adicionadas a {list}.' },
  'several.subtasksTitle': 'Adicionar várias subtarefas',
  'several.addSeveral': 'Adicionar várias…',
  'several.addedSubtasks': { one: '{count} subtarefa adicionada.', many: '{count} de subtarefas adicionadas.', other: '{count} subtarefas adicionadas.' },
} satisfies TranslationTable;
