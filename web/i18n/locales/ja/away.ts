import type { TranslationTable } from '../../types';

export default {
  'away.bookedFrom': '不在 {from}～{to}',
  'away.until': '{date}まで不在',
} satisfies TranslationTable;
