import type { TranslationTable } from '../../types';

export default {
  'drawerContent.offline': 'Offline',
  'drawerContent.archivedLists': 'Archivierte Listen',
} satisfies TranslationTable;
