import type { TranslationTable } from '../../types';

export default {
  'todayExtras.today': 'hoy',
  'todayExtras.inDays': { one: 'mañana', many: 'en {count} días', other: 'en {count} días' },
  'todayExtras.countdowns': 'Cuentas atrás',
} satisfies TranslationTable;
