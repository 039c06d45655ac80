import type { TranslationTable } from '../../types';

export default {
  'review.deadlinePassedOn': 'Deadline passed on {deadline}',
  'review.plannedAfterIt': 'planned after it',
  'review.plannedOn': 'planned on {day}',
  'review.noDateYet': 'no date yet',
} satisfies TranslationTable;
