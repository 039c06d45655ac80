import type { TranslationTable } from '../../types';

export default {
  'away.bookedFrom': 'Away {from} – {to}',
  'away.until': 'Away until {date}',
} satisfies TranslationTable;
