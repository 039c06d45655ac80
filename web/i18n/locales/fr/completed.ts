import type { TranslationTable } from '../../types';

export default {
  'completed.range.today': 'Aujourd’hui',
  'completed.range.week': 'Cette semaine',
  'completed.range.month': 'Ce mois-ci',
  'completed.range.all': 'Depuis le début',
} satisfies TranslationTable;
