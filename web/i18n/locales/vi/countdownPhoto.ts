import type { TranslationTable } from '../../types';

export default {
  'countdownPhoto.remove': 'Gỡ ảnh',
} satisfies TranslationTable;
