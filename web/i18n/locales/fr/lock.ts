import type { TranslationTable } from '../../types';

export default {
  'lock.shareLocked': 'Les listes verrouillées ne peuvent pas être partagées. Retirez d’abord le verrou.',
} satisfies TranslationTable;
