import type { TranslationTable } from '../../types';

export default {
  'drawerContent.archivedLists': 'Gearchiveerde lijsten',
} satisfies TranslationTable;
