import type { TranslationTable } from '../../types';

export default {
  'drawerContent.offline': 'Offline',
  'drawerContent.archivedLists': 'Gearchiveerde lijsten',
} satisfies TranslationTable;
