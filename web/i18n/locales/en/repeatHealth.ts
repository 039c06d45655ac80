import type { TranslationTable } from '../../types';

export default {
  'repeatHealth.suggestion': 'Repeat {rule} instead?',
} satisfies TranslationTable;
