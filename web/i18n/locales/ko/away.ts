import type { TranslationTable } from '../../types';

export default {
  'away.bookedFrom': '부재 {from} – {to}',
  'away.until': '{date}까지 부재',
} satisfies TranslationTable;
