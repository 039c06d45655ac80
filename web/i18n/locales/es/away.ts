import type { TranslationTable } from '../../types';

export default {
  'away.bookedFrom': 'Ausente del {from} al {to}',
  'away.until': 'Ausente hasta el {date}',
} satisfies TranslationTable;
