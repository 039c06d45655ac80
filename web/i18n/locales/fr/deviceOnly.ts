import type { TranslationTable } from '../../types';

export default {
  'deviceOnly.hint': 'Ses tâches restent sur cet ordinateur et ne sont jamais synchronisées.',
  'deviceOnly.isSet': 'Cette liste reste sur cet appareil et n’est jamais synchronisée.',
  'deviceOnly.filesStay': 'Les tâches avec fichiers ne peuvent pas aller dans les listes gardées sur cet appareil uniquement.',
} satisfies TranslationTable;
