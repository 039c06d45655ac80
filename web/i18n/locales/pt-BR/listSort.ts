import type { TranslationTable } from '../../types';

export default {
  'listSort.smart': 'Inteligente',
  'listSort.date': 'Data',
  'listSort.alpha': 'Alfabética',
  'listSort.newest': 'Mais recentes primeiro',
  'listSort.oldest': 'Mais antigas primeiro',
  'listSort.manual': 'Sua ordem',
} satisfies TranslationTable;
