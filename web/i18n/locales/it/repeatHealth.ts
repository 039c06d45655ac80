import type { TranslationTable } from '../../types';

export default {
  'repeatHealth.suggestion': 'Ripetere invece così: {rule}?',
} satisfies TranslationTable;
