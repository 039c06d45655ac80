import type { TranslationTable } from '../../types';

export default {
  'countdownPhoto.remove': 'Rimuovi foto',
  'countdownPhoto.unreadable': 'Impossibile aprire quell’immagine.',
} satisfies TranslationTable;
