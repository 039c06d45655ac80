import type { TranslationTable } from '../../types';

export default {
  'reorder.dragToMove': 'Kéo để di chuyển',
} satisfies TranslationTable;
