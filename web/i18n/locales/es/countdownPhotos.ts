import type { TranslationTable } from '../../types';

export default {
  'countdownPhotos.couldNotReadThatPicture': 'No se pudo leer esa imagen.',
} satisfies TranslationTable;
