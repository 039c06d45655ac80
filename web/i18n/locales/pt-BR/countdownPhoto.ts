import type { TranslationTable } from '../../types';

export default {
  'countdownPhoto.remove': 'Remover foto',
} satisfies TranslationTable;
