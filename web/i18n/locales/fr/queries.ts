import type { TranslationTable } from '../../types';

export default {
  'queries.later': 'Plus tard',
} satisfies TranslationTable;
