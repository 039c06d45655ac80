import type { TranslationTable } from '../../types';

export default {
  'todayExtras.today': '오늘',
  'todayExtras.inDays': { other: '{count}일 후' },
  'todayExtras.countdowns': '카운트다운',
} satisfies TranslationTable;
