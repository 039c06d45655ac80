import type { TranslationTable } from '../../types';

export default {
  'sections.allTasks': 'Tarefas',
  'sections.show': 'Mostrar {name}',
  'sections.hide': 'Ocultar {name}',
  'sections.options': 'Opções de {name}',
  'sections.rename': 'Renomear',
  'sections.addBelow': 'Adicionar seção abaixo',
  'sections.delete': 'Excluir seção',
  'sections.deleteQuestion': 'Excluir “{name}”?',
  'sections.deleteBody': 'As tarefas dela ficam na lista, sem seção.',
  'sections.empty': 'Nenhuma tarefa. Arraste uma para cá.',
  'sections.namePlaceholder': 'Nome da seção',
  'sections.nameLabel': 'Nome da seção',
  'sections.deleteTitle': 'Excluir “{name}”?',
} satisfies TranslationTable;
