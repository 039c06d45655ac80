import type { TranslationTable } from '../../types';

export default {
  'drawerContent.offline': 'オフライン',
} satisfies TranslationTable;
