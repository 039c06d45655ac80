import type { TranslationTable } from '../../types';

export default {
  'emojiPicker.free': 'Type or paste any emoji',
} satisfies TranslationTable;
