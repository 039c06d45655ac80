import type { TranslationTable } from '../../types';

export default {
  'countdownPhoto.remove': 'Foto entfernen',
  'countdownPhoto.unreadable': 'Dieses Bild konnte nicht geöffnet werden.',
} satisfies TranslationTable;
