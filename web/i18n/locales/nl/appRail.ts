import type { TranslationTable } from '../../types';

export default {
  'appRail.sections': 'Onderdelen',
  'appRail.habits': 'Gewoonten',
  'appRail.matrix': 'Matrix',
  'appRail.countdown': 'Aftellers',
  'appRail.summary': 'Overzicht',
  'appRail.review': 'Terugblik',
  'appRail.reviewDue': 'Terugblik (klaar)',
} satisfies TranslationTable;
