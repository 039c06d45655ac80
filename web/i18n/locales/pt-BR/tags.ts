import type { TranslationTable } from '../../types';

export default {
  'tags.overviewTitle': 'Etiquetas',
  'tags.none': 'Nenhuma etiqueta ainda. Adicione uma a uma tarefa com #, como #casa.',
} satisfies TranslationTable;
