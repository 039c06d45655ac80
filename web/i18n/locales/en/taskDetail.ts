import type { TranslationTable } from '../../types';

export default {
  'taskDetail.repeatsFromDate': 'Repeats from the date',
  'taskDetail.repeatsFromDateWithDeadline': 'Repeats from the date; the deadline moves along',
  'taskDetail.repeatsFromDeadline': 'Repeats from the deadline',
  'taskDetail.addADateOrDeadlineSoTheRepeat': 'Add a date or deadline so the repeat knows where to start',
} satisfies TranslationTable;
