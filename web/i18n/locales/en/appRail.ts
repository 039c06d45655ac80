import type { TranslationTable } from '../../types';

export default {
  'appRail.sections': 'Sections',
  'appRail.habits': 'Habits',
  'appRail.matrix': 'Matrix',
  'appRail.countdown': 'Countdowns',
  'appRail.summary': 'Summary',
  'appRail.review': 'Review',
  'appRail.reviewDue': 'Review (ready)',
} satisfies TranslationTable;
