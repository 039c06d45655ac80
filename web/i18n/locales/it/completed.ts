import type { TranslationTable } from '../../types';

export default {
  'completed.range.today': 'Oggi',
  'completed.range.week': 'Questa settimana',
  'completed.range.month': 'Questo mese',
  'completed.range.all': 'Da sempre',
} satisfies TranslationTable;
