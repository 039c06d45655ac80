import type { TranslationTable } from '../../types';

export default {
  'api.networkError': 'Errore di rete',
  'api.notSignedIn': 'Accesso non effettuato',
  'api.signInFirst': 'Accedi prima',
} satisfies TranslationTable;
