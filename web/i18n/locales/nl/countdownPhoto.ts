import type { TranslationTable } from '../../types';

export default {
  'countdownPhoto.remove': 'Foto verwijderen',
} satisfies TranslationTable;
