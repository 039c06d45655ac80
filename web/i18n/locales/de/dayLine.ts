import type { TranslationTable } from '../../types';

export default {
  'dayLine.title': 'Tagebuch',
} satisfies TranslationTable;
