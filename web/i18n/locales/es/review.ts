import type { TranslationTable } from '../../types';

export default {
  'review.deadlinePassedOn': 'Fecha límite vencida: {deadline}',
  'review.plannedAfterIt': 'planeada después',
  'review.plannedOn': 'planeada para {day}',
  'review.noDateYet': 'aún sin fecha',
} satisfies TranslationTable;
