import type { TranslationTable } from '../../types';

export default {
  'appRail.sections': 'Seções',
  'appRail.habits': 'Hábitos',
  'appRail.matrix': 'Matriz',
  'appRail.countdown': 'Contagens regressivas',
  'appRail.summary': 'Resumo',
  'appRail.review': 'Revisão',
  'appRail.reviewDue': 'Revisão (pronta)',
} satisfies TranslationTable;
