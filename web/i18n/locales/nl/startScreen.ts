import type { TranslationTable } from '../../types';

export default {
  'startScreen.last': 'Waar ik was gebleven',
  'startScreen.aList': 'Een lijst',
} satisfies TranslationTable;
