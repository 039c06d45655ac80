import type { TranslationTable } from '../../types';

export default {
  'types.nothing': 'Nichts',
  'types.allOpenTasks': 'Alle offenen Aufgaben',
  'types.roundedSquare': 'Abgerundetes Quadrat',
  'types.circle': 'Kreis',
  'types.square': 'Quadrat',
  'types.classic': 'Klassisch',
  'types.left': 'Links',
  'types.right': 'Rechts',
} satisfies TranslationTable;
