import type { TranslationTable } from '../../types';

export default {
  'share.signInFirst': 'Sign in first.',
} satisfies TranslationTable;
