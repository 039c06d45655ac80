import type { TranslationTable } from '../../types';

export default {
  'todayExtras.today': 'hôm nay',
  'todayExtras.inDays': { other: 'sau {count} ngày' },
  'todayExtras.countdowns': 'Đếm ngược',
} satisfies TranslationTable;
