import type { TranslationTable } from '../../types';

export default {
  'drawerContent.offline': 'Ngoại tuyến',
} satisfies TranslationTable;
