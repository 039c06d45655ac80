import type { TranslationTable } from '../../types';

export default {
  'completed.range.today': 'Hoje',
  'completed.range.week': 'Esta semana',
  'completed.range.month': 'Este mês',
  'completed.range.all': 'Desde sempre',
} satisfies TranslationTable;
