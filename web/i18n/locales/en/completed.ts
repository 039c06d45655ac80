import type { TranslationTable } from '../../types';

export default {
  'completed.range.today': 'Today',
  'completed.range.week': 'This week',
  'completed.range.month': 'This month',
  'completed.range.all': 'All time',
} satisfies TranslationTable;
