import type { TranslationTable } from '../../types';

export default {
  'repeatHealth.suggestion': '대신 {rule} 반복할까요?',
} satisfies TranslationTable;
