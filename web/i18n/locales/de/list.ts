import type { TranslationTable } from '../../types';

export default {
  'list.newList': 'Neue Liste',
  'list.name': 'Name',
  'list.colour': 'Farbe',
  'list.newFolder': 'Neuer Ordner…',
  'list.privacy': 'Privatsphäre',
  'list.off': 'Aus',
  'list.overviewTitle': 'Listen',
  'list.inbox': 'Eingang',
  'list.emptyFolder': 'Noch keine Listen hier',
  'list.exportNothing': 'In dieser Liste gibt es keine Aufgaben zum Exportieren.',
  'list.exportCopied': 'Liste kopiert. Füge sie in eine Nachricht oder E-Mail ein.',
  'list.exportIncludeDone': 'Erledigte Aufgaben einschließen',
  'list.exportDoneInPlace': 'Erledigte an ihrem Platz',
  'list.exportCopy': 'Als Text kopieren',
  'list.exportMarkdown': 'Markdown-Datei',
  'list.exportPdf': 'PDF',
  'list.exportGroup': 'Exportieren',
} satisfies TranslationTable;
