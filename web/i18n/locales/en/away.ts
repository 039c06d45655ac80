import type { TranslationTable } from '../../types';

export default {
  'away.bookedFrom': 'Away {from} – {to}',
  'away.until': 'Away until {date}',
  'away.what': 'While you are away, reminders and the morning summary pause, and your tasks can move on with you.',
  'away.imBack': "I'm back",
  'away.cancelIt': 'Cancel it',
  'away.welcomeBack': 'Welcome back. Reminders are on again.',
  'away.from': 'From',
  'away.untilLabel': 'Until',
  'away.moveDates': "Move my tasks' dates on",
  'away.moveDatesHint': 'Tasks due while you are away move to the day after you are back.',
  'away.goQuiet': 'Go quiet',
  'away.started': { one: 'Quiet until {date}. {count} task moved on.', other: 'Quiet until {date}. {count} tasks moved on.' },
  'away.startedNoMove': 'Quiet until {date}.',
  'away.paused': 'Reminders and the morning summary are paused.',
} satisfies TranslationTable;
