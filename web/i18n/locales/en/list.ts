import type { TranslationTable } from '../../types';

export default {
  'list.overviewTitle': 'Lists',
  'list.inbox': 'Inbox',
  'list.emptyFolder': 'No lists in here yet',
} satisfies TranslationTable;
