import type { TranslationTable } from '../../types';

export default {
  'deadlinePace.notStarted': 'Nog niet begonnen',
  'deadlinePace.onCourse': 'Op koers',
  'deadlinePace.late': 'In dit tempo {late} · nodig: {rate}',
  'deadlinePace.lateBy': { one: '{count} dag te laat', other: '{count} dagen te laat' },
  'deadlinePace.perDay': { one: '{count} per dag', other: '{count} per dag' },
  'deadlinePace.perDayUnit': '{amount} per dag',
  'deadlinePace.risk': '‘{title}’ is in dit tempo {late} klaar',
  'deadlinePace.daysLeft': { one: 'Nog {count} dag', other: 'Nog {count} dagen' },
  'deadlinePace.movedPast': 'Nu gepland na de deadline ({deadline})',
  'deadlinePace.movedPastMany': { one: '{count} taak staat nu gepland na de deadline', other: '{count} taken staan nu gepland na hun deadline' },
} satisfies TranslationTable;
