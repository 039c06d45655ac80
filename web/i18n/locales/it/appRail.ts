import type { TranslationTable } from '../../types';

export default {
  'appRail.sections': 'Sezioni',
  'appRail.habits': 'Abitudini',
  'appRail.matrix': 'Matrice',
  'appRail.countdown': 'Conti alla rovescia',
  'appRail.summary': 'Riepilogo',
  'appRail.review': 'Resoconto',
  'appRail.reviewDue': 'Resoconto (pronto)',
} satisfies TranslationTable;
