import type { TranslationTable } from '../../types';

export default {
  'bin.title': 'Excluídas recentemente',
  'bin.hint': 'As tarefas excluídas ficam aqui por 30 dias e depois são excluídas para sempre.',
  'bin.empty': 'Nada foi excluído nos últimos 30 dias.',
  'bin.restore': 'Restaurar',
  'bin.restoreNamed': 'Restaurar “{title}”',
  'bin.restoreAll': 'Restaurar tudo',
  'bin.emptyBin': 'Excluir todas para sempre',
  'bin.deleteForever': 'Excluir para sempre',
  'bin.deleteForeverNamed': 'Excluir “{title}” para sempre',
  'bin.deleted': 'Excluída em {date}',
  'bin.daysLeft': { one: 'Falta {count} dia', many: 'Faltam {count} de dias', other: 'Faltam {count} dias' },
  'bin.files': { one: '{count} arquivo', many: '{count} de arquivos', other: '{count} arquivos' },
  'bin.restoredTo': 'Restaurada em {list}',
  'bin.restoredCount': { one: '{count} tarefa restaurada', many: '{count} de tarefas restauradas', other: '{count} tarefas restauradas' },
  'bin.foreverTitle': 'Excluir “{title}” para sempre?',
  'bin.foreverHint': 'O texto e os arquivos dela são excluídos em todos os dispositivos. Isso não pode ser desfeito.',
  'bin.foreverManyTitle': { one: 'Excluir {count} tarefa para sempre?', many: 'Excluir {count} de tarefas para sempre?', other: 'Excluir {count} tarefas para sempre?' },
  'bin.foreverHintMany': 'Os textos e os arquivos delas são excluídos em todos os dispositivos. Isso não pode ser desfeito.',
  'bin.deletedForGood': 'Excluída para sempre',
} satisfies TranslationTable;
