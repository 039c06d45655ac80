import type { TranslationTable } from '../../types';

export default {
  'bin.title': 'Recently deleted',
} satisfies TranslationTable;
