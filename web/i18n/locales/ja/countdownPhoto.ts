import type { TranslationTable } from '../../types';

export default {
  'countdownPhoto.remove': '写真を削除',
} satisfies TranslationTable;
