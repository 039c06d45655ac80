import type { TranslationTable } from '../../types';

export default {
  'share.signInFirst': 'Log eerst in.',
} satisfies TranslationTable;
