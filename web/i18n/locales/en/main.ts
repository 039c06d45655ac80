import type { TranslationTable } from '../../types';

export default {
  'main.signedIn': 'Signed in',
  'main.signInFailed': 'Sign-in failed ({authError})',
} satisfies TranslationTable;
