import type { TranslationTable } from '../../types';

export default {
  'countdownPhotos.couldNotReadThatPicture': 'Could not read that picture.',
} satisfies TranslationTable;
