import type { TranslationTable } from '../../types';

export default {
  'away.bookedFrom': 'Abwesend {from} – {to}',
  'away.until': 'Abwesend bis zum {date}',
} satisfies TranslationTable;
