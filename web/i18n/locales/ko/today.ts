import type { TranslationTable } from '../../types';

export default {
  'today.stillPlanned': '남은 계획',
  'today.doneBy': ' · {finish}쯤 완료',
  'today.estimated': { other: '오늘 열린 할 일 {count}개 중 {estimated}개에 예상 시간이 있습니다' },
  'today.focusedToday': '오늘 {minutes} 집중',
  'today.week': '{week}주차',
  'today.dismissWeek': '주 번호 숨기기',
  'today.deadlinesSoon': '다가오는 마감일',
  'today.hideUntilTomorrow': '내일까지 숨기기',
  'today.hiddenForToday': '오늘은 숨겼습니다. 마감일은 내일 다시 여기에 표시됩니다.',
  'today.plannedAfter': '마감일 이후로 계획됨',
  'today.untitled': '제목 없음',
  'today.skipped': '오늘 {name}을(를) 건너뛰었습니다',
  'today.tickHabit': '{name} 체크',
} satisfies TranslationTable;
