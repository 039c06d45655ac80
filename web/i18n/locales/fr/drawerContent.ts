import type { TranslationTable } from '../../types';

export default {
  'drawerContent.offline': 'Hors ligne',
  'drawerContent.archivedLists': 'Listes archivées',
} satisfies TranslationTable;
