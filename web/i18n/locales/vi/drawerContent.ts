import type { TranslationTable } from '../../types';

export default {
  'drawerContent.offline': 'Ngoại tuyến',
  'drawerContent.archivedLists': 'Danh sách đã lưu trữ',
} satisfies TranslationTable;
