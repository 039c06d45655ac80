import type { TranslationTable } from '../../types';

export default {
  'types.nothing': 'Nada',
  'types.allOpenTasks': 'Todas las tareas abiertas',
  'types.roundedSquare': 'Cuadrado redondeado',
  'types.circle': 'Círculo',
  'types.square': 'Cuadrado',
  'types.classic': 'Clásico',
  'types.left': 'Izquierda',
  'types.right': 'Derecha',
} satisfies TranslationTable;
