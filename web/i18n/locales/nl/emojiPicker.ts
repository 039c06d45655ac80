import type { TranslationTable } from '../../types';

export default {
  'emojiPicker.free': 'Typ of plak een emoji',
} satisfies TranslationTable;
