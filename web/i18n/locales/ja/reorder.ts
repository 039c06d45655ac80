import type { TranslationTable } from '../../types';

export default {
  'reorder.dragToMove': 'ドラッグして移動',
} satisfies TranslationTable;
