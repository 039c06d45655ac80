import type { TranslationTable } from '../../types';

export default {
  'share.signInFirst': 'Hãy đăng nhập trước.',
} satisfies TranslationTable;
