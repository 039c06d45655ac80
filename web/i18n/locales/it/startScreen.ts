import type { TranslationTable } from '../../types';

export default {
  'startScreen.last': 'Dove avevo lasciato',
  'startScreen.aList': 'Una lista',
} satisfies TranslationTable;
