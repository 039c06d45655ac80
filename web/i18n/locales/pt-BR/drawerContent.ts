import type { TranslationTable } from '../../types';

export default {
  'drawerContent.offline': 'Offline',
  'drawerContent.archivedLists': 'Listas arquivadas',
} satisfies TranslationTable;
