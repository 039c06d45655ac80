import type { TranslationTable } from '../../types';

export default {
  'countdownPhoto.remove': 'Retirer la photo',
} satisfies TranslationTable;
