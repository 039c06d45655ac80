import type { TranslationTable } from '../../types';

export default {
  'later.choice.tomorrow': '明日',
  'later.choice.nextWeek': '来週',
  'later.choice.threeWeeks': '3週間後',
  'later.choice.nextMonth': '来月',
  'later.choice.someday': 'いつか',
  'later.someday': 'いつか',
  'later.from': '{date}から',
  'later.toastSomeday': '「いつか」に移しました',
  'later.toastBackOn': '{date}に戻ります',
  'later.toastBackOnList': 'リストに戻しました',
  'later.empty': '「いつか」には何もありません。後回しにしたタスクはここで待ちます。',
} satisfies TranslationTable;
