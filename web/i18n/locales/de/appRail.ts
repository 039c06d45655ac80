import type { TranslationTable } from '../../types';

export default {
  'appRail.sections': 'Bereiche',
  'appRail.habits': 'Gewohnheiten',
  'appRail.matrix': 'Matrix',
  'appRail.countdown': 'Countdowns',
  'appRail.summary': 'Zusammenfassung',
  'appRail.review': 'Rückblick',
  'appRail.reviewDue': 'Rückblick (bereit)',
} satisfies TranslationTable;
