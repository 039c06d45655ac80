import type { TranslationTable } from '../../types';

export default {
  'later.choice.tomorrow': '내일',
  'later.choice.nextWeek': '다음 주',
  'later.choice.threeWeeks': '3주 후',
  'later.choice.nextMonth': '다음 달',
  'later.choice.someday': '언젠가',
  'later.someday': '언젠가',
  'later.from': '{date}부터',
  'later.toastSomeday': '‘언젠가’로 옮겼습니다',
  'later.toastBackOn': '{date}에 다시 표시됩니다',
  'later.toastBackOnList': '목록으로 돌아왔습니다',
  'later.empty': '‘언젠가’에 아무것도 없습니다. 나중으로 미룬 할 일이 여기서 기다립니다.',
} satisfies TranslationTable;
