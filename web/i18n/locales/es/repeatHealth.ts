import type { TranslationTable } from '../../types';

export default {
  'repeatHealth.suggestion': '¿Repetir mejor así: {rule}?',
} satisfies TranslationTable;
