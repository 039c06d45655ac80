import type { TranslationTable } from '../../types';

export default {
  'api.networkError': 'Netzwerkfehler',
  'api.notSignedIn': 'Nicht angemeldet',
  'api.signInFirst': 'Melde dich zuerst an',
} satisfies TranslationTable;
