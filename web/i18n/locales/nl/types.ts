import type { TranslationTable } from '../../types';

export default {
  'types.nothing': 'Niets',
  'types.allOpenTasks': 'Alle open taken',
  'types.roundedSquare': 'Afgerond vierkant',
  'types.circle': 'Cirkel',
  'types.square': 'Vierkant',
  'types.classic': 'Klassiek',
  'types.left': 'Links',
  'types.right': 'Rechts',
} satisfies TranslationTable;
