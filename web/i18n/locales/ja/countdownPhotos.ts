import type { TranslationTable } from '../../types';

export default {
  'countdownPhotos.couldNotReadThatPicture': 'その画像を読み込めませんでした。',
} satisfies TranslationTable;
