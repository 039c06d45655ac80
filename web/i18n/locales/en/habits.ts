import type { TranslationTable } from '../../types';

export default {
  'habits.everyDay': 'Every day',
  'habits.weekdays': 'Weekdays',
  'habits.weekends': 'Weekends',
  'habits.timesAWeek': '{count}× a week',
  'habits.timesAMonth': { one: 'Once a month', other: '{count} times a month' },
  'habits.lastDayOfMonth': 'On the last day of each month',
  'habits.onMonthDays': { one: 'On day {days} of each month', other: 'On days {days} of each month' },
  'habits.onMonthDaysAndLast': { one: 'On day {days} and the last day of each month', other: 'On days {days} and the last day of each month' },
  'habits.allYear': 'All year',
} satisfies TranslationTable;
