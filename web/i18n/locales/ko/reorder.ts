import type { TranslationTable } from '../../types';

export default {
  'reorder.dragToMove': '드래그해서 옮기기',
} satisfies TranslationTable;
