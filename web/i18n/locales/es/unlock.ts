import type { TranslationTable } from '../../types';

export default {
  'unlock.unlock': 'Desbloquear',
} satisfies TranslationTable;
