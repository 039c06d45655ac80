import type { TranslationTable } from '../../types';

export default {
  'listSort.smart': 'Slim',
  'listSort.date': 'Datum',
  'listSort.alpha': 'Alfabetisch',
  'listSort.newest': 'Nieuwste eerst',
  'listSort.oldest': 'Oudste eerst',
  'listSort.manual': 'Eigen volgorde',
} satisfies TranslationTable;
