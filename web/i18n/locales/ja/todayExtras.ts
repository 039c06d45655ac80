import type { TranslationTable } from '../../types';

export default {
  'todayExtras.today': '今日',
  'todayExtras.inDays': { other: '{count}日後' },
  'todayExtras.countdowns': 'カウントダウン',
} satisfies TranslationTable;
