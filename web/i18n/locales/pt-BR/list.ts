import type { TranslationTable } from '../../types';

export default {
  'list.newList': 'Nova lista',
  'list.name': 'Nome',
  'list.colour': 'Cor',
  'list.newFolder': 'Nova pasta…',
  'list.privacy': 'Privacidade',
  'list.off': 'Desativada',
  'list.overviewTitle': 'Listas',
  'list.inbox': 'Caixa de entrada',
  'list.emptyFolder': 'Nenhuma lista aqui ainda',
  'list.exportNothing': 'Esta lista não tem tarefas para exportar.',
  'list.exportCopied': 'Lista copiada. Cole-a em uma mensagem ou e-mail.',
  'list.exportIncludeDone': 'Incluir tarefas concluídas',
  'list.exportDoneInPlace': 'Concluídas no seu lugar',
  'list.exportCopy': 'Copiar como texto',
  'list.exportMarkdown': 'Arquivo Markdown',
  'list.exportPdf': 'PDF',
  'list.exportGroup': 'Exportar',
} satisfies TranslationTable;
