import type { TranslationTable } from '../../types';

export default {
  'types.nothing': 'Nada',
  'types.allOpenTasks': 'Todas as tarefas abertas',
  'types.roundedSquare': 'Quadrado arredondado',
  'types.circle': 'Círculo',
  'types.square': 'Quadrado',
  'types.classic': 'Clássico',
  'types.left': 'Esquerda',
  'types.right': 'Direita',
} satisfies TranslationTable;
