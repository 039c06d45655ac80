import type { TranslationTable } from '../../types';

export default {
  'drawerContent.archivedLists': '보관된 목록',
} satisfies TranslationTable;
