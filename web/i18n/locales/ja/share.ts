import type { TranslationTable } from '../../types';

export default {
  'share.signInFirst': '先にサインインしてください。',
} satisfies TranslationTable;
