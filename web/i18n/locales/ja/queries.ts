import type { TranslationTable } from '../../types';

export default {
  'queries.later': '後で',
} satisfies TranslationTable;
