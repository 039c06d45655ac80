import type { TranslationTable } from '../../types';

export default {
  'startScreen.last': 'Donde lo dejé',
  'startScreen.aList': 'Una lista',
} satisfies TranslationTable;
