import type { TranslationTable } from '../../types';

export default {
  'countdownPhoto.remove': 'Foto entfernen',
} satisfies TranslationTable;
