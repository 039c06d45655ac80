import type { TranslationTable } from '../../types';

export default {
  'lock.shareLocked': 'Listas bloqueadas não podem ser compartilhadas. Remova o bloqueio primeiro.',
} satisfies TranslationTable;
