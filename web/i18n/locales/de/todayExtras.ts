import type { TranslationTable } from '../../types';

export default {
  'todayExtras.today': 'heute',
  'todayExtras.inDays': { one: 'morgen', other: 'in {count} Tagen' },
  'todayExtras.countdowns': 'Countdowns',
} satisfies TranslationTable;
