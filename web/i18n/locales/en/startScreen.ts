import type { TranslationTable } from '../../types';

export default {
  'startScreen.last': 'Where I left off',
  'startScreen.aList': 'A list',
} satisfies TranslationTable;
