import type { TranslationTable } from '../../types';

export default {
  'queries.later': 'Más tarde',
} satisfies TranslationTable;
