import type { TranslationTable } from '../../types';

export default {
  'today.stillPlanned': 'ainda planejados',
  'today.doneBy': ' · termina por volta de {finish}',
  'today.estimated': {
    one: '{estimated} de {count} tarefa aberta de hoje tem estimativa',
    many: '{estimated} das {count} de tarefas abertas de hoje têm estimativa',
    other: '{estimated} das {count} tarefas abertas de hoje têm estimativa',
  },
  'today.focusedToday': '{minutes} de foco hoje',
  'today.week': 'Semana {week}',
  'today.dismissWeek': 'Ocultar número da semana',
  'today.deadlinesSoon': 'Prazos próximos',
  'today.hideUntilTomorrow': 'Ocultar até amanhã',
  'today.hiddenForToday': 'Oculto por hoje. Seus prazos aparecem aqui de novo amanhã.',
  'today.plannedAfter': 'Planejada depois do prazo',
  'today.untitled': 'Sem título',
  'today.skipped': '{name} pulado hoje',
  'today.tickHabit': 'Marcar {name}',
} satisfies TranslationTable;
