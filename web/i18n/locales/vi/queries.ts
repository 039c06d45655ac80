import type { TranslationTable } from '../../types';

export default {
  'queries.later': 'Để sau',
} satisfies TranslationTable;
