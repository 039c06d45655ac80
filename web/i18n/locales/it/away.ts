import type { TranslationTable } from '../../types';

export default {
  'away.bookedFrom': 'Assente {from} – {to}',
  'away.until': 'Assente fino al {date}',
} satisfies TranslationTable;
