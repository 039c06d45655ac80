import type { TranslationTable } from '../../types';

export default {
  'review.deadlinePassedOn': 'Échéance dépassée : {deadline}',
  'review.plannedAfterIt': 'prévue après',
  'review.plannedOn': 'prévue pour {day}',
  'review.noDateYet': 'pas encore de date',
} satisfies TranslationTable;
