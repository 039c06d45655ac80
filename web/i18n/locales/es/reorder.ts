import type { TranslationTable } from '../../types';

export default {
  'reorder.dragToMove': 'Arrastra para mover',
} satisfies TranslationTable;
