import type { TranslationTable } from '../../types';

export default {
  'list.newList': 'Nieuwe lijst',
  'list.name': 'Naam',
  'list.colour': 'Kleur',
  'list.newFolder': 'Nieuwe map…',
  'list.privacy': 'Privacy',
  'list.off': 'Uit',
  'list.overviewTitle': 'Lijsten',
  'list.inbox': 'Inbox',
  'list.emptyFolder': 'Hier staan nog geen lijsten',
  'list.exportNothing': 'Deze lijst heeft geen taken om te exporteren.',
  'list.exportCopied': 'Lijst gekopieerd. Plak hem in een bericht of e-mail.',
  'list.exportIncludeDone': 'Voltooide taken meenemen',
  'list.exportDoneInPlace': 'Voltooide op hun plek',
  'list.exportCopy': 'Kopiëren als tekst',
  'list.exportMarkdown': 'Markdown-bestand',
  'list.exportPdf': 'PDF',
  'list.exportGroup': 'Exporteren',
} satisfies TranslationTable;
