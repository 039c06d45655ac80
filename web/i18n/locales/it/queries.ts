import type { TranslationTable } from '../../types';

export default {
  'queries.later': 'Più tardi',
} satisfies TranslationTable;
