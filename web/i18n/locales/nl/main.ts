import type { TranslationTable } from '../../types';

export default {
  'main.signedIn': 'Aangemeld',
  'main.signInFailed': 'Aanmelden mislukt ({authError})',
} satisfies TranslationTable;
