import type { TranslationTable } from '../../types';

export default {
  'reorder.dragToMove': 'Drag to move',
} satisfies TranslationTable;
