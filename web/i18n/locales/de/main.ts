import type { TranslationTable } from '../../types';

export default {
  'main.signedIn': 'Angemeldet',
  'main.signInFailed': 'Anmeldung fehlgeschlagen ({authError})',
} satisfies TranslationTable;
