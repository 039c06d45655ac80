import type { TranslationTable } from '../../types';

export default {
  'listSort.smart': 'Intelligente',
  'listSort.date': 'Data',
  'listSort.alpha': 'Alfabetico',
  'listSort.newest': 'Più recenti prima',
  'listSort.oldest': 'Meno recenti prima',
  'listSort.manual': 'Il tuo ordine',
} satisfies TranslationTable;
