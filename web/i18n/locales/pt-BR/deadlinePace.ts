import type { TranslationTable } from '../../types';

export default {
  'deadlinePace.notStarted': 'Ainda não começou',
  'deadlinePace.onCourse': 'No ritmo',
  'deadlinePace.late': '{late} neste ritmo · precisa de {rate}',
  'deadlinePace.lateBy': { one: '{count} dia de atraso', many: '{count} de dias de atraso', other: '{count} dias de atraso' },
  'deadlinePace.perDay': { one: '{count} por dia', many: '{count} por dia', other: '{count} por dia' },
  'deadlinePace.perDayUnit': '{amount} por dia',
  'deadlinePace.risk': '“{title}” vai terminar com {late} neste ritmo',
  'deadlinePace.daysLeft': { one: 'Falta {count} dia', many: 'Faltam {count} de dias', other: 'Faltam {count} dias' },
  'deadlinePace.movedPast': 'Agora planejada para depois do prazo ({deadline})',
  'deadlinePace.movedPastMany': {
    one: '{count} tarefa agora está planejada para depois do prazo',
    many: '{count} de tarefas agora estão planejadas para depois do prazo',
    other: '{count} tarefas agora estão planejadas para depois do prazo',
  },
} satisfies TranslationTable;
