import type { TranslationTable } from '../../types';

export default {
  'todayExtras.today': 'aujourd’hui',
  'todayExtras.inDays': { one: 'demain', many: 'dans {count} jours', other: 'dans {count} jours' },
  'todayExtras.countdowns': 'Comptes à rebours',
} satisfies TranslationTable;
