import type { TranslationTable } from '../../types';

export default {
  'startScreen.last': 'Where I left off',
  'startScreen.aList': 'A list',
  'startScreen.listGone': 'This list can no longer open at start. Choose another start screen.',
} satisfies TranslationTable;
