import type { TranslationTable } from '../../types';

export default {
  'repeatHealth.suggestion': 'Đổi sang lặp lại: {rule}?',
} satisfies TranslationTable;
