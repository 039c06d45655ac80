import type { TranslationTable } from '../../types';

export default {
  'drawerContent.archivedLists': 'アーカイブ済みのリスト',
} satisfies TranslationTable;
