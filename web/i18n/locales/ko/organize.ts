import type { TranslationTable } from '../../types';

export default {
  'organize.everyOpenTask': '완료되지 않은 모든 할 일',
  'organize.due.none': '날짜 없음',
  'organize.due.overdue': '기한 지남',
  'organize.due.today': '오늘까지',
  'organize.due.week': '이번 주까지',
  'organize.due.month': '30일 이내',
  'organize.status.done': '완료',
  'organize.status.all': '미완료 및 완료',
} satisfies TranslationTable;
