import type { TranslationTable } from '../../types';

export default {
  'repeatHealth.suggestion': 'Liever zo herhalen: {rule}?',
} satisfies TranslationTable;
