import type { TranslationTable } from '../../types';

export default {
  'drawerContent.offline': '오프라인',
} satisfies TranslationTable;
