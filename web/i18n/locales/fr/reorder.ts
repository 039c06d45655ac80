import type { TranslationTable } from '../../types';

export default {
  'reorder.dragToMove': 'Faites glisser pour déplacer',
} satisfies TranslationTable;
