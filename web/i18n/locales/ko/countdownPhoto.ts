import type { TranslationTable } from '../../types';

export default {
  'countdownPhoto.remove': '사진 제거',
} satisfies TranslationTable;
