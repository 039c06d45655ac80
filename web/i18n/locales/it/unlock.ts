import type { TranslationTable } from '../../types';

export default {
  'unlock.unlock': 'Sblocca',
} satisfies TranslationTable;
