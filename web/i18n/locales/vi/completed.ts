import type { TranslationTable } from '../../types';

export default {
  'completed.range.today': 'Hôm nay',
  'completed.range.week': 'Tuần này',
  'completed.range.month': 'Tháng này',
  'completed.range.all': 'Toàn bộ thời gian',
} satisfies TranslationTable;
