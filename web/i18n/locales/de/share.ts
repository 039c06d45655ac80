import type { TranslationTable } from '../../types';

export default {
  'share.signInFirst': 'Melde dich zuerst an.',
} satisfies TranslationTable;
