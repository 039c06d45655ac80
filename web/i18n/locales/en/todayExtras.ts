import type { TranslationTable } from '../../types';

export default {
  'todayExtras.today': 'today',
  'todayExtras.inDays': { one: 'tomorrow', other: 'in {count} days' },
  'todayExtras.countdowns': 'Countdowns',
} satisfies TranslationTable;
