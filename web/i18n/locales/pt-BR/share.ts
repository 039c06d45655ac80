import type { TranslationTable } from '../../types';

export default {
  'share.signInFirst': 'Entre primeiro.',
} satisfies TranslationTable;
