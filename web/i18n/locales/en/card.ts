import type { TranslationTable } from '../../types';

export default {
  'card.hint': 'A picture of what you finished, to keep or to send.',
  'card.madeWith': 'Made with Quorvane',
  'card.save': 'Save picture',
  'card.saved': 'Picture saved',
  'card.shareButton': 'Share',
  'card.failed': 'Could not make the picture',
  'card.tasksDone': { one: 'task done', other: 'tasks done' },
  'card.habitsKept': { one: 'habit kept', other: 'habits kept' },
  'card.hoursOfFocus': { one: 'hour of focus', other: 'hours of focus' },
  'card.minutesOfFocus': { one: 'minute of focus', other: 'minutes of focus' },
  'card.daysInARow': { one: 'day in a row', other: 'days in a row' },
  'card.tasksOnBestDay': { one: 'task on the best day', other: 'tasks on the best day' },
  'card.ofTotal': '{done}/{total}',
  'card.myWeek': 'My week',
  'card.myMonth': 'My month',
  'card.percentAhead': '{pct}% · {ahead} ahead',
  'card.percentOnTrack': '{pct}% · on track',
} satisfies TranslationTable;
