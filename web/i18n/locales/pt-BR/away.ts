import type { TranslationTable } from '../../types';

export default {
  'away.bookedFrom': 'Ausente de {from} a {to}',
  'away.until': 'Ausente até {date}',
} satisfies TranslationTable;
