import type { TranslationTable } from '../../types';

export default {
  'targets.tickToast': '{step}追加しました。残り{left}です。',
  'targets.progressLine': '{done} / {total} {unit} · {percent}%',
  'targets.ratePerWeek': '1週間あたり{amount}',
  'targets.ratePerDay': '1日あたり{amount}',
  'targets.targetReached': '目標達成',
  'targets.overdueDueDate': '予定日を過ぎています。残り{remaining}',
  'targets.overdueDeadline': '締め切りを過ぎています。残り{remaining}',
  'targets.aheadByFinishesBy': '{amount}先行 · {rate}で{by}までに完了',
  'targets.onTrackFinishesBy': '順調 · {rate}で{by}までに完了',
  'targets.behindByToFinishBy': '{amount}遅れ · {by}までに終えるには{rate}',
  'targets.behindThisWeek': '遅れています: 今週{amount}でペースに戻れます',
  'targets.behindBeforeDueDate': '遅れています: 予定日まで1日あたり{amount}',
  'targets.behindBeforeDeadline': '遅れています: 締め切りまで1日あたり{amount}',
  'targets.theHasPassedWithToGo': '日付を過ぎています。残り{remaining}',
  'targets.greatJobAheadOfPace': 'すばらしい、ペースより先行しています',
  'targets.onPaceWeek': '順調: 1週間あたり{amount}',
  'targets.onPaceDay': '順調: 1日あたり{amount}',
  'targets.soFarNoDate': 'これまでに{done}、日付未設定',
} satisfies TranslationTable;
