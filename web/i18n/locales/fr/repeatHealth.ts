import type { TranslationTable } from '../../types';

export default {
  'repeatHealth.suggestion': 'Répéter plutôt\u00a0: {rule}\u00a0?',
} satisfies TranslationTable;
