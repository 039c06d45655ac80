import type { TranslationTable } from '../../types';

export default {
  'unlock.unlock': '잠금 해제',
} satisfies TranslationTable;
