import type { TranslationTable } from '../../types';

export default {
  'drawerContent.archivedLists': 'Archivierte Listen',
} satisfies TranslationTable;
