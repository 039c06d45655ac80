import type { TranslationTable } from '../../types';

export default {
  'list.newList': 'New list',
  'list.name': 'Name',
  'list.colour': 'Colour',
  'list.newFolder': 'New folder…',
  'list.privacy': 'Privacy',
  'list.off': 'Off',
  'list.overviewTitle': 'Lists',
  'list.inbox': 'Inbox',
  'list.emptyFolder': 'No lists in here yet',
  'list.exportNothing': 'There are no tasks in this list to export.',
  'list.exportCopied': 'List copied. Paste it into a message or an e-mail.',
  'list.exportIncludeDone': 'Include done tasks',
  'list.exportDoneInPlace': 'Done tasks in their places',
  'list.exportCopy': 'Copy as text',
  'list.exportMarkdown': 'Markdown file',
  'list.exportPdf': 'PDF',
  'list.exportGroup': 'Export',
} satisfies TranslationTable;
