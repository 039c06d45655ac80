import type { TranslationTable } from '../../types';

export default {
  'countdownPhotos.couldNotReadThatPicture': 'Impossible de lire cette image.',
} satisfies TranslationTable;
