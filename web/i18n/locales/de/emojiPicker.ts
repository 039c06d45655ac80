import type { TranslationTable } from '../../types';

export default {
  'emojiPicker.free': 'Beliebiges Emoji eingeben oder einfügen',
} satisfies TranslationTable;
