import type { TranslationTable } from '../../types';

export default {
  'review.deadlinePassedOn': 'Deadline verstreken: {deadline}',
  'review.plannedAfterIt': 'daarna gepland',
  'review.plannedOn': 'gepland op {day}',
  'review.noDateYet': 'nog geen datum',
} satisfies TranslationTable;
