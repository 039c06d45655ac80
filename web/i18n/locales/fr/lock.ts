import type { TranslationTable } from '../../types';

export default {
  'lock.shareLocked': 'Les listes verrouillées ne peuvent pas être partagées. Retirez d’abord le verrou.',
  'lock.reminderTitle': 'Rappel',
  'lock.reminderBody': 'Quelque chose arrive à échéance. Ouvrez Quorvane pour le voir.',
} satisfies TranslationTable;
