import type { TranslationTable } from '../../types';

export default {
  'away.bookedFrom': 'Vắng mặt {from} – {to}',
  'away.until': 'Vắng mặt đến {date}',
} satisfies TranslationTable;
