import type { TranslationTable } from '../../types';

export default {
  'completed.range.today': 'Hoy',
  'completed.range.week': 'Esta semana',
  'completed.range.month': 'Este mes',
  'completed.range.all': 'Desde siempre',
} satisfies TranslationTable;
