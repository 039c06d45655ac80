import type { TranslationTable } from '../../types';

export default {
  'api.networkError': 'Network error',
  'api.notSignedIn': 'Not signed in',
  'api.signInFirst': 'Sign in first',
} satisfies TranslationTable;
