import type { TranslationTable } from '../../types';

export default {
  'countdownPhotos.couldNotReadThatPicture': 'Không đọc được ảnh đó.',
} satisfies TranslationTable;
