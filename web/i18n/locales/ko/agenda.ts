import type { TranslationTable } from '../../types';

export default {
  'agenda.deadlinesToday': { other: '마감 {count}개' },
  'agenda.deadlineToday': '오늘 마감: {title}',
  'agenda.checkTodaysTasks': '오늘 할 일을 확인하세요',
  'agenda.next': '다음: {title}{at}',
} satisfies TranslationTable;
