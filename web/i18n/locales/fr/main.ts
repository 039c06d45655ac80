import type { TranslationTable } from '../../types';

export default {
  'main.signedIn': 'Connecté',
  'main.signInFailed': 'Échec de la connexion ({authError})',
} satisfies TranslationTable;
