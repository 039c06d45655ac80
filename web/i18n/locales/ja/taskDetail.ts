import type { TranslationTable } from '../../types';

export default {
  'taskDetail.repeatsFromDate': '日付を基準に繰り返します',
  'taskDetail.repeatsFromDateWithDeadline': '日付を基準に繰り返します。期限も一緒に移動します',
  'taskDetail.repeatsFromDeadline': '期限を基準に繰り返します',
  'taskDetail.repeatNeedsADateToStart': '繰り返しの起点になる日付か期限を追加してください',
  'taskDetail.keepAtSide': '詳細を横に表示したままにする',
  'taskDetail.focus': '集中',
  'taskDetail.sessionsHint': '取り組む時間をあらかじめ確保しましょう。',
  'taskDetail.estimateWord': '見積もり',
  'taskDetail.progressReachingTargetTicksOff': '進み具合を少しずつ記録しましょう。目標に達するとタスクは完了になります。',
  'taskDetail.eachTickAdds': '1回のチェックで加える量',
  'taskDetail.onTheList': '{unit}(リスト上)',
  'taskDetail.addAmount': '数量を追加',
} satisfies TranslationTable;
