import type { TranslationTable } from '../../types';

export default {
  'review.deadlinePassedOn': 'Frist verstrichen: {deadline}',
  'review.plannedAfterIt': 'danach geplant',
  'review.plannedOn': 'geplant für {day}',
  'review.noDateYet': 'noch kein Datum',
} satisfies TranslationTable;
