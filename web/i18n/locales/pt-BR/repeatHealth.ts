import type { TranslationTable } from '../../types';

export default {
  'repeatHealth.suggestion': 'Que tal repetir assim: {rule}?',
} satisfies TranslationTable;
