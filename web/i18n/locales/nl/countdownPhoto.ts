import type { TranslationTable } from '../../types';

export default {
  'countdownPhoto.remove': 'Foto verwijderen',
  'countdownPhoto.unreadable': 'Die afbeelding kon niet worden geopend.',
} satisfies TranslationTable;
