import type { TranslationTable } from '../../types';

export default {
  'countdownPhoto.remove': '사진 제거',
  'countdownPhoto.unreadable': '그 사진을 열 수 없습니다.',
} satisfies TranslationTable;
