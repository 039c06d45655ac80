import type { TranslationTable } from '../../types';

export default {
  'listSort.smart': 'Inteligente',
  'listSort.date': 'Fecha',
  'listSort.alpha': 'Alfabético',
  'listSort.newest': 'Más recientes primero',
  'listSort.oldest': 'Más antiguas primero',
  'listSort.manual': 'Tu orden',
} satisfies TranslationTable;
