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
} satisfies TranslationTable;
