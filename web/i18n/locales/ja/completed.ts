import type { TranslationTable } from '../../types';

export default {
  'completed.range.today': '今日',
  'completed.range.week': '今週',
  'completed.range.month': '今月',
  'completed.range.all': 'すべての期間',
} satisfies TranslationTable;
