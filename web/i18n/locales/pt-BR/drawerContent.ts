import type { TranslationTable } from '../../types';

export default {
  'drawerContent.archivedLists': 'Listas arquivadas',
} satisfies TranslationTable;
