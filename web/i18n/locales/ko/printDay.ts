import type { TranslationTable } from '../../types';

export default {
  'printDay.toDo': { other: '할 일 {count}개' },
  'printDay.done': { other: '완료 {count}개' },
  'printDay.habits': { other: '습관 {count}개' },
  'printDay.since': '{date}부터',
  'printDay.everythingDone': '오늘 할 일을 모두 마쳤어요.',
  'printDay.nothingDue': '오늘 예정된 일이 없어요.',
  'printDay.toDoHeading': '할 일',
  'printDay.printToday': '오늘 인쇄',
} satisfies TranslationTable;
