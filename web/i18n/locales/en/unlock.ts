import type { TranslationTable } from '../../types';

export default {
  'unlock.unlock': 'Unlock',
} satisfies TranslationTable;
