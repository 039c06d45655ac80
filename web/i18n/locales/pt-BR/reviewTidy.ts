import type { TranslationTable } from '../../types';

export default {
  'reviewTidy.markDone': 'Marcar “{title}” como feita',
  'reviewTidy.delete': 'Excluir “{title}”',
  'reviewTidy.deleted': 'Tarefa excluída, também das revisões e do histórico',
} satisfies TranslationTable;
