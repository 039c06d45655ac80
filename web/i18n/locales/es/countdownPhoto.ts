import type { TranslationTable } from '../../types';

export default {
  'countdownPhoto.remove': 'Quitar foto',
} satisfies TranslationTable;
