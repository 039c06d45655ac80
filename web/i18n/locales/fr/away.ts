import type { TranslationTable } from '../../types';

export default {
  'away.bookedFrom': 'Absence du {from} au {to}',
  'away.until': 'Absence jusqu’au {date}',
} satisfies TranslationTable;
