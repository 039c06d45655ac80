import type { TranslationTable } from '../../types';

export default {
  'unlock.unlock': 'Ontgrendelen',
} satisfies TranslationTable;
