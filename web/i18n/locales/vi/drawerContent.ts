import type { TranslationTable } from '../../types';

export default {
  'drawerContent.archivedLists': 'Danh sách đã lưu trữ',
} satisfies TranslationTable;
