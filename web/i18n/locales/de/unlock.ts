import type { TranslationTable } from '../../types';

export default {
  'unlock.unlock': 'Entsperren',
} satisfies TranslationTable;
