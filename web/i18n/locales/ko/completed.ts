import type { TranslationTable } from '../../types';

export default {
  'completed.range.today': '오늘',
  'completed.range.week': '이번 주',
  'completed.range.month': '이번 달',
  'completed.range.all': '전체 기간',
} satisfies TranslationTable;
