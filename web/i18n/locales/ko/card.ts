import type { TranslationTable } from '../../types';

export default {
  'card.hint': '이룬 일을 담은 그림입니다. 간직하거나 보낼 수 있어요.',
  'card.madeWith': 'Quorvane으로 만듦',
  'card.save': '그림 저장',
  'card.saved': '그림을 저장했습니다',
  'card.shareButton': '공유',
  'card.failed': '그림을 만들 수 없습니다',
  'card.tasksDone': { other: '개 할 일 완료' },
  'card.habitsKept': { other: '개 습관 달성' },
  'card.hoursOfFocus': { other: '시간 집중' },
  'card.minutesOfFocus': { other: '분 집중' },
  'card.daysInARow': { other: '일 연속' },
  'card.tasksOnBestDay': { other: '개 (최고의 날)' },
  'card.ofTotal': '{done}/{total}',
  'card.myWeek': '나의 한 주',
  'card.myMonth': '나의 한 달',
  'card.percentAhead': '{pct}% · {ahead} 앞섬',
  'card.percentOnTrack': '{pct}% · 순조로움',
} satisfies TranslationTable;
