import type { TranslationTable } from '../../types';

export default {
  'deadlinePace.notStarted': 'Not started yet',
  'deadlinePace.onCourse': 'On course',
  'deadlinePace.late': '{late} at this rate · needs {rate}',
  'deadlinePace.lateBy': { one: '{count} day late', other: '{count} days late' },
  'deadlinePace.perDay': { one: '{count} a day', other: '{count} a day' },
  'deadlinePace.perDayUnit': '{amount} a day',
  'deadlinePace.risk': '“{title}” will be {late} at this rate',
  'deadlinePace.daysLeft': { one: '{count} day left', other: '{count} days left' },
  'deadlinePace.movedPast': 'Now planned after its deadline ({deadline})',
  'deadlinePace.movedPastMany': { one: '{count} task is now planned after its deadline', other: '{count} tasks are now planned after their deadlines' },
} satisfies TranslationTable;
