import type { TranslationTable } from '../../types';

export default {
  'drawerContent.archivedLists': 'Liste archiviate',
} satisfies TranslationTable;
