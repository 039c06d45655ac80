import type { TranslationTable } from '../../types';

export default {
  'appRail.sections': 'Sections',
  'appRail.habits': 'Habitudes',
  'appRail.matrix': 'Matrice',
  'appRail.countdown': 'Comptes à rebours',
  'appRail.summary': 'Résumé',
  'appRail.review': 'Bilan',
  'appRail.reviewDue': 'Bilan (prêt)',
} satisfies TranslationTable;
