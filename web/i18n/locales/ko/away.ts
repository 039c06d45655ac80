import type { TranslationTable } from '../../types';

export default {
  'away.bookedFrom': '부재 {from} – {to}',
  'away.until': '{date}까지 부재',
  'away.what': '부재 중에는 리마인더와 아침 요약이 멈추고, 작업 날짜도 함께 미룰 수 있습니다.',
  'away.imBack': '돌아왔어요',
  'away.cancelIt': '취소',
  'away.welcomeBack': '돌아오신 걸 환영해요. 리마인더가 다시 켜졌습니다.',
  'away.from': '시작',
  'away.untilLabel': '종료',
  'away.moveDates': '작업 날짜 미루기',
  'away.moveDatesHint': '부재 중 마감인 작업은 돌아온 다음 날로 옮겨집니다.',
  'away.goQuiet': '조용히 하기',
  'away.started': { other: '{date}까지 조용히 합니다. 작업 {count}개를 미뤘습니다.' },
  'away.startedNoMove': '{date}까지 조용히 합니다.',
  'away.paused': '리마인더와 아침 요약이 일시 중지되었습니다.',
} satisfies TranslationTable;
