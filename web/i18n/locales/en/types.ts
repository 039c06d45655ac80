import type { TranslationTable } from '../../types';

export default {
  'types.nothing': 'Nothing',
  'types.allOpenTasks': 'All open tasks',
  'types.roundedSquare': 'Rounded square',
  'types.circle': 'Circle',
  'types.square': 'Square',
  'types.classic': 'Classic',
  'types.left': 'Left',
  'types.right': 'Right',
} satisfies TranslationTable;
