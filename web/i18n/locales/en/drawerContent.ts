import type { TranslationTable } from '../../types';

export default {
  'drawerContent.archivedLists': 'Archived lists',
  'drawerContent.offline': 'Offline',
} satisfies TranslationTable;
