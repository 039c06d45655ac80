import type { TranslationTable } from '../../types';

export default {
  'startScreen.last': 'Onde parei',
  'startScreen.aList': 'Uma lista',
} satisfies TranslationTable;
