import type { TranslationTable } from '../../types';

export default {
  'countdownPhoto.remove': 'Quitar foto',
  'countdownPhoto.unreadable': 'No se pudo abrir esa imagen.',
} satisfies TranslationTable;
