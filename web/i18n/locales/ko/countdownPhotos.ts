import type { TranslationTable } from '../../types';

export default {
  'countdownPhotos.couldNotReadThatPicture': '그 사진을 읽을 수 없습니다.',
} satisfies TranslationTable;
