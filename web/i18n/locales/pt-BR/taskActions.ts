import type { TranslationTable } from '../../types';

export default {
  'taskActions.movedTo': 'Movida para {name}',
  'taskActions.duplicated': 'Tarefa duplicada',
  'taskActions.deleteTitle': 'Excluir esta tarefa?',
  'taskActions.deleteHint': 'Ela vai para Excluídas recentemente, onde você pode restaurá-la por 30 dias.',
  'taskActions.deleted': '“{title}” excluída',
  'taskActions.deleteRepeatTitle': 'Excluir uma tarefa que se repete?',
  'taskActions.deleteRepeatMessage': '“{title}” se repete: {rule}. A próxima é em {date}.',
  'taskActions.everyOne': 'Todas',
  'taskActions.justThisOne': 'Só esta',
  'taskActions.skipped': 'Pulada. Ela volta em {date}',
} satisfies TranslationTable;
