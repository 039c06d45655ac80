import type { TranslationTable } from '../../types';

export default {
  'later.choice.tomorrow': 'Tomorrow',
  'later.choice.nextWeek': 'Next week',
  'later.choice.threeWeeks': 'In three weeks',
  'later.choice.nextMonth': 'Next month',
  'later.choice.someday': 'Someday',
  'later.someday': 'Someday',
  'later.from': 'From {date}',
  'later.toastSomeday': 'On the someday shelf',
  'later.toastBackOn': 'Back on {date}',
  'later.toastBackOnList': 'Back on your list',
  'later.empty': 'Nothing on the someday shelf. Tasks you put off for later wait here.',
} satisfies TranslationTable;
