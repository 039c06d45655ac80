import type { TranslationTable } from '../../types';

export default {
  'repeatHealth.suggestion': '代わりに「{rule}」で繰り返しますか？',
} satisfies TranslationTable;
