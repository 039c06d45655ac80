import type { TranslationTable } from '../../types';

export default {
  'queries.later': 'Mais tarde',
} satisfies TranslationTable;
