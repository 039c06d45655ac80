import type { TranslationTable } from '../../types';

export default {
  'queries.later': '나중에',
} satisfies TranslationTable;
