import type { TranslationTable } from '../../types';

export default {
  'filter.overviewTitle': 'Filters',
  'filter.none': 'A tag, a priority, a date range: rules you write, saved as a list',
} satisfies TranslationTable;
