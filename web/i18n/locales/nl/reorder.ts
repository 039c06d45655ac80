import type { TranslationTable } from '../../types';

export default {
  'reorder.dragToMove': 'Sleep om te verplaatsen',
} satisfies TranslationTable;
