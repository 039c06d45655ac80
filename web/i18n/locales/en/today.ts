import type { TranslationTable } from '../../types';

export default {
  'today.stillPlanned': 'still planned',
  'today.doneBy': ' · done by {finish}',
  'today.estimated': { one: '{estimated} of {count} open task today has an estimate', other: '{estimated} of {count} open tasks today have an estimate' },
  'today.focusedToday': '{minutes} focused today',
  'today.week': 'Week {week}',
  'today.dismissWeek': 'Dismiss week number',
  'today.deadlinesSoon': 'Deadlines soon',
  'today.hideUntilTomorrow': 'Hide until tomorrow',
  'today.hiddenForToday': 'Hidden for today. Your deadlines will show here again tomorrow.',
  'today.plannedAfter': 'Planned after its deadline',
  'today.untitled': 'Untitled',
  'today.skipped': '{name} skipped for today',
  'today.tickHabit': 'Tick {name}',
} satisfies TranslationTable;
