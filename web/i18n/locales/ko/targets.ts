import type { TranslationTable } from '../../types';

export default {
  'targets.tickToast': '{step} 추가했습니다. {left} 남았습니다.',
  'targets.progressLine': '{done}/{total} {unit} · {percent}%',
  'targets.ratePerWeek': '주당 {amount}',
  'targets.ratePerDay': '하루 {amount}',
  'targets.targetReached': '목표 달성',
  'targets.overdueDueDate': '예정일이 지났고 {remaining} 남았습니다',
  'targets.overdueDeadline': '마감일이 지났고 {remaining} 남았습니다',
  'targets.aheadByFinishesBy': '{amount} 앞섬 · {rate} 속도면 {by}까지 완료',
  'targets.onTrackFinishesBy': '순조로움 · {rate} 속도면 {by}까지 완료',
  'targets.behindByToFinishBy': '{amount} 뒤처짐 · {by}까지 끝내려면 {rate}',
  'targets.behindThisWeek': '뒤처짐: 이번 주에 {amount} 하면 속도를 되찾습니다',
  'targets.behindBeforeDueDate': '뒤처짐: 예정일까지 하루 {amount}',
  'targets.behindBeforeDeadline': '뒤처짐: 마감일까지 하루 {amount}',
  'targets.theHasPassedWithToGo': '날짜가 지났고 {remaining} 남았습니다',
  'targets.greatJobAheadOfPace': '잘하고 있어요. 예정보다 앞서 있습니다',
  'targets.onPaceWeek': '순조로움: 주당 {amount}',
  'targets.onPaceDay': '순조로움: 하루 {amount}',
  'targets.soFarNoDate': '지금까지 {done}, 날짜 없음',
} satisfies TranslationTable;
