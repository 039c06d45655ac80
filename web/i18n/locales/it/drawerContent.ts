import type { TranslationTable } from '../../types';

export default {
  'drawerContent.offline': 'Offline',
} satisfies TranslationTable;
