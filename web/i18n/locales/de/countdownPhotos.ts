import type { TranslationTable } from '../../types';

export default {
  'countdownPhotos.couldNotReadThatPicture': 'Dieses Bild konnte nicht gelesen werden.',
} satisfies TranslationTable;
