import type { TranslationTable } from '../../types';

export default {
  'drawerContent.offline': 'Sin conexión',
} satisfies TranslationTable;
