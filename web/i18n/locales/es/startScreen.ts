import type { TranslationTable } from '../../types';

export default {
  'startScreen.last': 'Donde lo dejé',
  'startScreen.aList': 'Una lista',
  'startScreen.listGone': 'Esta lista ya no puede abrirse al inicio. Elige otra pantalla de inicio.',
} satisfies TranslationTable;
