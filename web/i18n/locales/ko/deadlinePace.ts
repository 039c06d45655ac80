import type { TranslationTable } from '../../types';

export default {
  'deadlinePace.notStarted': '아직 시작 안 함',
  'deadlinePace.onCourse': '순조로움',
  'deadlinePace.late': '이 속도면 {late} · {rate} 필요',
  'deadlinePace.lateBy': { other: '{count}일 지연' },
  'deadlinePace.perDay': { other: '하루 {count}' },
  'deadlinePace.perDayUnit': '하루 {amount}',
  'deadlinePace.risk': '이 속도면 “{title}”이(가) {late}됩니다',
  'deadlinePace.daysLeft': { other: '{count}일 남음' },
  'deadlinePace.movedPast': '이제 마감일({deadline}) 이후로 계획됨',
  'deadlinePace.movedPastMany': { other: '할 일 {count}개가 이제 마감일 이후로 계획되어 있습니다' },
} satisfies TranslationTable;
