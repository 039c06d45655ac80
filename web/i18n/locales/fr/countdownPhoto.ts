import type { TranslationTable } from '../../types';

export default {
  'countdownPhoto.remove': 'Retirer la photo',
  'countdownPhoto.unreadable': 'Impossible d’ouvrir cette image.',
} satisfies TranslationTable;
