import type { TranslationTable } from '../../types';

export default {
  'todayExtras.today': 'hoje',
  'todayExtras.inDays': { one: 'amanhã', many: 'em {count} dias', other: 'em {count} dias' },
  'todayExtras.countdowns': 'Contagens regressivas',
} satisfies TranslationTable;
