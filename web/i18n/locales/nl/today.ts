import type { TranslationTable } from '../../types';

export default {
  'today.stillPlanned': 'nog gepland',
  'today.doneBy': ' · klaar om {finish}',
  'today.estimated': { one: '{estimated} van {count} open taak van vandaag heeft een schatting', other: '{estimated} van de {count} open taken van vandaag hebben een schatting' },
  'today.focusedToday': '{minutes} gefocust vandaag',
  'today.week': 'Week {week}',
  'today.dismissWeek': 'Weeknummer verbergen',
  'today.deadlinesSoon': 'Deadlines binnenkort',
  'today.hideUntilTomorrow': 'Verbergen tot morgen',
  'today.hiddenForToday': 'Verborgen voor vandaag. Je deadlines staan hier morgen weer.',
  'today.plannedAfter': 'Gepland na de deadline',
  'today.untitled': 'Zonder titel',
  'today.skipped': '{name} overgeslagen voor vandaag',
  'today.tickHabit': '{name} afvinken',
} satisfies TranslationTable;
