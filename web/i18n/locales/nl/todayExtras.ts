import type { TranslationTable } from '../../types';

export default {
  'todayExtras.today': 'vandaag',
  'todayExtras.inDays': { one: 'morgen', other: 'over {count} dagen' },
  'todayExtras.countdowns': 'Aftellen',
} satisfies TranslationTable;
