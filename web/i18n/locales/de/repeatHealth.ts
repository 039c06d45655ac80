import type { TranslationTable } from '../../types';

export default {
  'repeatHealth.suggestion': 'Stattdessen so wiederholen: {rule}?',
} satisfies TranslationTable;
