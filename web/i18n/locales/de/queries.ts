import type { TranslationTable } from '../../types';

export default {
  'queries.later': 'Später',
} satisfies TranslationTable;
