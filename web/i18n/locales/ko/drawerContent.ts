import type { TranslationTable } from '../../types';

export default {
  'drawerContent.offline': '오프라인',
  'drawerContent.archivedLists': '보관된 목록',
} satisfies TranslationTable;
