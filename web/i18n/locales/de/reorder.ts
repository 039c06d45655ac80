import type { TranslationTable } from '../../types';

export default {
  'reorder.dragToMove': 'Zum Verschieben ziehen',
} satisfies TranslationTable;
