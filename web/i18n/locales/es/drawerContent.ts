import type { TranslationTable } from '../../types';

export default {
  'drawerContent.archivedLists': 'Listas archivadas',
} satisfies TranslationTable;
