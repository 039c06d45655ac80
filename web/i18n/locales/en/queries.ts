import type { TranslationTable } from '../../types';

export default {
  'queries.later': 'Later',
} satisfies TranslationTable;
