import type { TranslationTable } from '../../types';

export default {
  'done.title': 'Tudo feito por hoje',
  'done.line': { one: '{count} tarefa concluída', many: '{count} de tarefas concluídas', other: '{count} tarefas concluídas' },
  'done.newPicture': 'Nova imagem por chegar ao nível {level}',
  'done.share': 'Compartilhar',
  'done.dialogTitle': 'Hoje, feito',
  'done.savePicture': 'Salvar imagem',
  'done.saved': 'Imagem salva',
  'done.couldNotMake': 'Não foi possível criar a imagem',
} satisfies TranslationTable;
