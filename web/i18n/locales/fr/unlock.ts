import type { TranslationTable } from '../../types';

export default {
  'unlock.unlock': 'Déverrouiller',
} satisfies TranslationTable;
