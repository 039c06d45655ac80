import type { TranslationTable } from '../../types';

export default {
  'reorder.dragToMove': 'Trascina per spostare',
} satisfies TranslationTable;
