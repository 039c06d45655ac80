import type { TranslationTable } from '../../types';

export default {
  'deadlinePace.notStarted': 'Noch nicht begonnen',
  'deadlinePace.onCourse': 'Im Plan',
  'deadlinePace.late': 'Bei diesem Tempo {late} · nötig: {rate}',
  'deadlinePace.lateBy': { one: '{count} Tag zu spät', other: '{count} Tage zu spät' },
  'deadlinePace.perDay': { one: '{count} pro Tag', other: '{count} pro Tag' },
  'deadlinePace.perDayUnit': '{amount} pro Tag',
  'deadlinePace.risk': '„{title}“ wird bei diesem Tempo {late} fertig',
  'deadlinePace.daysLeft': { one: 'Noch {count} Tag', other: 'Noch {count} Tage' },
  'deadlinePace.movedPast': 'Jetzt nach der Frist geplant ({deadline})',
  'deadlinePace.movedPastMany': { one: '{count} Aufgabe ist jetzt nach ihrer Frist geplant', other: '{count} Aufgaben sind jetzt nach ihren Fristen geplant' },
} satisfies TranslationTable;
