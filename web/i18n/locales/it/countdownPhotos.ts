import type { TranslationTable } from '../../types';

export default {
  'countdownPhotos.couldNotReadThatPicture': 'Impossibile leggere quell’immagine.',
} satisfies TranslationTable;
