import type { TranslationTable } from '../../types';

export default {
  'types.nothing': 'Niente',
  'types.allOpenTasks': 'Tutte le attività aperte',
  'types.roundedSquare': 'Quadrato arrotondato',
  'types.circle': 'Cerchio',
  'types.square': 'Quadrato',
  'types.classic': 'Classico',
  'types.left': 'Sinistra',
  'types.right': 'Destra',
} satisfies TranslationTable;
