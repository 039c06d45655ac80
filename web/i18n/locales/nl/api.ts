import type { TranslationTable } from '../../types';

export default {
  'api.networkError': 'Netwerkfout',
  'api.notSignedIn': 'Niet ingelogd',
  'api.signInFirst': 'Log eerst in',
} satisfies TranslationTable;
