import type { TranslationTable } from '../../types';

export default {
  'review.deadlinePassedOn': 'Scadenza superata: {deadline}',
  'review.plannedAfterIt': 'pianificata dopo',
  'review.plannedOn': 'pianificata per {day}',
  'review.noDateYet': 'ancora senza data',
} satisfies TranslationTable;
