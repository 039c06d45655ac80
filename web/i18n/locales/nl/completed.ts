import type { TranslationTable } from '../../types';

export default {
  'completed.range.today': 'Vandaag',
  'completed.range.week': 'Deze week',
  'completed.range.month': 'Deze maand',
  'completed.range.all': 'Altijd',
} satisfies TranslationTable;
