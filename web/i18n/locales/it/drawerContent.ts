import type { TranslationTable } from '../../types';

export default {
  'drawerContent.offline': 'Offline',
  'drawerContent.archivedLists': 'Liste archiviate',
} satisfies TranslationTable;
