import type { TranslationTable } from '../../types';

export default {
  'drawerContent.offline': 'Hors ligne',
} satisfies TranslationTable;
