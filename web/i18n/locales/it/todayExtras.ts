import type { TranslationTable } from '../../types';

export default {
  'todayExtras.today': 'oggi',
  'todayExtras.inDays': { one: 'domani', many: 'tra {count} giorni', other: 'tra {count} giorni' },
  'todayExtras.countdowns': 'Conti alla rovescia',
} satisfies TranslationTable;
