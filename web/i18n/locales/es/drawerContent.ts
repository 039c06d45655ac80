import type { TranslationTable } from '../../types';

export default {
  'drawerContent.offline': 'Sin conexión',
  'drawerContent.archivedLists': 'Listas archivadas',
} satisfies TranslationTable;
