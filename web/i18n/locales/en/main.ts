import type { TranslationTable } from '../../types';

export default {
  'main.signInFailed': 'Sign-in failed ({authError})',
} satisfies TranslationTable;
