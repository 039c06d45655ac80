import type { TranslationTable } from '../../types';

export default {
  'today.stillPlanned': 'encore prévues',
  'today.doneBy': ' · fini vers {finish}',
  'today.estimated': {
    one: '{estimated} sur {count} tâche en cours du jour a une estimation',
    many: '{estimated} des {count} de tâches en cours du jour ont une estimation',
    other: '{estimated} des {count} tâches en cours du jour ont une estimation',
  },
  'today.focusedToday': '{minutes} de concentration aujourd’hui',
  'today.week': 'Semaine {week}',
  'today.dismissWeek': 'Masquer le numéro de semaine',
  'today.deadlinesSoon': 'Échéances proches',
  'today.hideUntilTomorrow': 'Masquer jusqu’à demain',
  'today.hiddenForToday': 'Masqué pour aujourd’hui. Vos échéances réapparaîtront ici demain.',
  'today.plannedAfter': 'Prévue après son échéance',
  'today.untitled': 'Sans titre',
  'today.skipped': '{name} passée pour aujourd’hui',
  'today.tickHabit': 'Cocher {name}',
} satisfies TranslationTable;
