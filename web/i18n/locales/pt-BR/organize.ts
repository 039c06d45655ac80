import type { TranslationTable } from '../../types';

export default {
  'organize.everyOpenTask': 'Todas as tarefas abertas',
  'organize.due.none': 'Sem data',
  'organize.due.overdue': 'Atrasadas',
  'organize.due.today': 'Para hoje',
  'organize.due.week': 'Para esta semana',
  'organize.due.month': 'Nos próximos 30 dias',
  'organize.status.done': 'Concluídas',
  'organize.status.all': 'Abertas e concluídas',
} satisfies TranslationTable;
