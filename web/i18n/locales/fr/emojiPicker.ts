import type { TranslationTable } from '../../types';

export default {
  'emojiPicker.free': 'Saisissez ou collez un emoji',
} satisfies TranslationTable;
