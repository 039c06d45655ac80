import type { TranslationTable } from '../../types';

export default {
  'api.networkError': 'Network error',
  'api.notSignedIn': 'Not signed in',
  'api.signInFirst': 'Sign in first',
  'api.timedOut': 'No answer came in time, so it could not be fetched. Try again.',
  'api.tooLarge': 'The answer was larger than the program reads, so it could not be fetched.',
} satisfies TranslationTable;
