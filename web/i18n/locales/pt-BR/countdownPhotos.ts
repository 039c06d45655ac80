import type { TranslationTable } from '../../types';

export default {
  'countdownPhotos.couldNotReadThatPicture': 'Não foi possível ler essa imagem.',
} satisfies TranslationTable;
