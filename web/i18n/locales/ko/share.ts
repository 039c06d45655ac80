import type { TranslationTable } from '../../types';

export default {
  'share.signInFirst': '먼저 로그인하세요.',
} satisfies TranslationTable;
