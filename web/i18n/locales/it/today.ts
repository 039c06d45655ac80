import type { TranslationTable } from '../../types';

export default {
  'today.stillPlanned': 'ancora in programma',
  'today.doneBy': ' · finisci verso le {finish}',
  'today.estimated': {
    one: '{estimated} di {count} attività aperta di oggi ha una stima',
    many: '{estimated} delle {count} di attività aperte di oggi hanno una stima',
    other: '{estimated} delle {count} attività aperte di oggi hanno una stima',
  },
  'today.focusedToday': '{minutes} di concentrazione oggi',
  'today.week': 'Settimana {week}',
  'today.dismissWeek': 'Nascondi il numero della settimana',
  'today.deadlinesSoon': 'Scadenze vicine',
  'today.hideUntilTomorrow': 'Nascondi fino a domani',
  'today.hiddenForToday': 'Nascosto per oggi. Le tue scadenze torneranno qui domani.',
  'today.plannedAfter': 'Pianificata dopo la scadenza',
  'today.untitled': 'Senza titolo',
  'today.skipped': '{name} saltata per oggi',
  'today.tickHabit': 'Spunta {name}',
} satisfies TranslationTable;
