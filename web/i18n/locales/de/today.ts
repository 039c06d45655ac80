import type { TranslationTable } from '../../types';

export default {
  'today.stillPlanned': 'noch geplant',
  'today.doneBy': ' · fertig um {finish}',
  'today.estimated': { one: '{estimated} von {count} offenen Aufgabe heute hat eine Schätzung', other: '{estimated} von {count} offenen Aufgaben heute haben eine Schätzung' },
  'today.focusedToday': '{minutes} heute fokussiert',
  'today.week': 'Woche {week}',
  'today.dismissWeek': 'Wochennummer ausblenden',
  'today.deadlinesSoon': 'Bald fällige Fristen',
  'today.hideUntilTomorrow': 'Bis morgen ausblenden',
  'today.hiddenForToday': 'Für heute ausgeblendet. Deine Fristen erscheinen morgen wieder hier.',
  'today.plannedAfter': 'Nach der Frist geplant',
  'today.untitled': 'Ohne Titel',
  'today.skipped': '{name} für heute übersprungen',
  'today.tickHabit': '{name} abhaken',
} satisfies TranslationTable;
