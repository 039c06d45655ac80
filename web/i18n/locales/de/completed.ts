import type { TranslationTable } from '../../types';

export default {
  'completed.range.today': 'Heute',
  'completed.range.week': 'Diese Woche',
  'completed.range.month': 'Dieser Monat',
  'completed.range.all': 'Gesamt',
} satisfies TranslationTable;
