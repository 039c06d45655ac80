import type { TranslationTable } from '../../types';

export default {
  'emojiPicker.free': 'Digite ou cole qualquer emoji',
} satisfies TranslationTable;
