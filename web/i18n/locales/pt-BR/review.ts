import type { TranslationTable } from '../../types';

export default {
  'review.deadlinePassedOn': 'Prazo vencido: {deadline}',
  'review.plannedAfterIt': 'planejada para depois',
  'review.plannedOn': 'planejada para {day}',
  'review.noDateYet': 'ainda sem data',
} satisfies TranslationTable;
