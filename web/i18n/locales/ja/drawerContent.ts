import type { TranslationTable } from '../../types';

export default {
  'drawerContent.offline': 'オフライン',
  'drawerContent.archivedLists': 'アーカイブ済みのリスト',
} satisfies TranslationTable;
