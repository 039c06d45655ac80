import type { TranslationTable } from '../../types';

export default {
  'countdownPhotos.couldNotReadThatPicture': 'Die afbeelding kon niet worden gelezen.',
} satisfies TranslationTable;
