import type { TranslationTable } from '../../types';

export default {
  'unlock.unlock': 'ロック解除',
} satisfies TranslationTable;
