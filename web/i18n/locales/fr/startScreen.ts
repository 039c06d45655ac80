import type { TranslationTable } from '../../types';

export default {
  'startScreen.last': 'Là où je me suis arrêté',
  'startScreen.aList': 'Une liste',
} satisfies TranslationTable;
