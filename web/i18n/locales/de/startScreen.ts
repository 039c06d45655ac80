import type { TranslationTable } from '../../types';

export default {
  'startScreen.last': 'Wo ich aufgehört habe',
  'startScreen.aList': 'Eine Liste',
} satisfies TranslationTable;
