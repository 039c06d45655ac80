import type { TranslationTable } from '../../types';

export default {
  'list.newList': 'Nuova lista',
  'list.name': 'Nome',
  'list.colour': 'Colore',
  'list.newFolder': 'Nuova cartella…',
  'list.privacy': 'Privacy',
  'list.off': 'Disattivata',
  'list.overviewTitle': 'Liste',
  'list.inbox': 'Posta in arrivo',
  'list.emptyFolder': 'Ancora nessuna lista qui',
  'list.exportNothing': 'In questa lista non ci sono attività da esportare.',
  'list.exportCopied': 'Lista copiata. Incollala in un messaggio o in un’e-mail.',
  'list.exportIncludeDone': 'Includi le attività completate',
  'list.exportDoneInPlace': 'Completate al loro posto',
  'list.exportCopy': 'Copia come testo',
  'list.exportMarkdown': 'File Markdown',
  'list.exportPdf': 'PDF',
  'list.exportGroup': 'Esporta',
} satisfies TranslationTable;
