import type { TranslationTable } from '../../types';

export default {
  'startScreen.last': 'Là où je me suis arrêté',
  'startScreen.aList': 'Une liste',
  'startScreen.listGone': 'Cette liste ne peut plus s’ouvrir au démarrage. Choisissez un autre écran.',
} satisfies TranslationTable;
