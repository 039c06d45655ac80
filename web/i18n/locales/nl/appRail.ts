import type { TranslationTable } from '../../types';

export default {
  'appRail.sections': 'Onderdelen',
  'appRail.habits': 'Gewoonten',
  'appRail.matrix': 'Matrix',
  'appRail.countdown': 'Aftellers',
  'appRail.summary': 'Overzicht',
  'appRail.review': 'Terugblik',
} satisfies TranslationTable;
