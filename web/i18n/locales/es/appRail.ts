import type { TranslationTable } from '../../types';

export default {
  'appRail.sections': 'Secciones',
  'appRail.habits': 'Hábitos',
  'appRail.matrix': 'Matriz',
  'appRail.countdown': 'Cuentas atrás',
  'appRail.summary': 'Resumen',
  'appRail.review': 'Repaso',
  'appRail.reviewDue': 'Repaso (listo)',
} satisfies TranslationTable;
