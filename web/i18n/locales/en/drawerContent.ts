import type { TranslationTable } from '../../types';

export default {
  'drawerContent.archivedLists': 'Archived lists',
} satisfies TranslationTable;
