import type { TranslationTable } from '../../types';

export default {
  'main.signedIn': 'Accesso effettuato',
  'main.signInFailed': 'Accesso non riuscito ({authError})',
} satisfies TranslationTable;
