import type { TranslationTable } from '../../types';

export default {
  'countdownPhoto.remove': 'Remover foto',
  'countdownPhoto.unreadable': 'Não foi possível abrir essa imagem.',
} satisfies TranslationTable;
