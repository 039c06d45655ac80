import type { TranslationTable } from '../../types';

export default {
  'drawerContent.archivedLists': 'Listes archivées',
} satisfies TranslationTable;
