import type { TranslationTable } from '../../types';

export default {
  'taskDetail.repeatsFromDate': '날짜를 기준으로 반복합니다',
  'taskDetail.repeatsFromDateWithDeadline': '날짜를 기준으로 반복하며 마감일도 함께 옮겨집니다',
  'taskDetail.repeatsFromDeadline': '마감일을 기준으로 반복합니다',
  'taskDetail.repeatNeedsADateToStart': '반복을 시작할 기준이 되도록 날짜나 마감일을 추가하세요',
  'taskDetail.keepAtSide': '세부 정보를 옆에 두기',
  'taskDetail.focus': '집중',
  'taskDetail.sessionsHint': '이 일을 할 시간을 따로 잡아 두세요.',
  'taskDetail.estimateWord': '예상',
  'taskDetail.progressReachingTargetTicksOff': '진행 상황을 그때그때 더하세요. 목표에 닿으면 할 일이 완료됩니다.',
  'taskDetail.eachTickAdds': '체크할 때마다 더하는 양',
  'taskDetail.onTheList': '{unit} (목록 기준)',
  'taskDetail.addAmount': '수량 더하기',
} satisfies TranslationTable;
