import type { TranslationTable } from '../../types';

export default {
  'away.bookedFrom': 'Afwezig {from} – {to}',
  'away.until': 'Afwezig tot {date}',
} satisfies TranslationTable;
