import type { TranslationTable } from '../../types';

export default {
  'listSort.smart': 'Smart',
  'listSort.date': 'Date',
  'listSort.alpha': 'Alphabetical',
  'listSort.newest': 'Newest first',
  'listSort.oldest': 'Oldest first',
  'listSort.manual': 'Your order',
} satisfies TranslationTable;
