import type { TranslationTable } from '../../types';

export default {
  'reorder.dragToMove': 'Arraste para mover',
} satisfies TranslationTable;
