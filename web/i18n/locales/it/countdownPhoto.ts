import type { TranslationTable } from '../../types';

export default {
  'countdownPhoto.remove': 'Rimuovi foto',
} satisfies TranslationTable;
