import type { TranslationTable } from '../../types';

export default {
  'emojiPicker.free': 'Scrivi o incolla un’emoji',
} satisfies TranslationTable;
