import type { TranslationTable } from '../../types';

export default {
  'unlock.unlock': 'Mở khóa',
} satisfies TranslationTable;
