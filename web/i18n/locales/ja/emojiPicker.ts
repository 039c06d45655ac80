import type { TranslationTable } from '../../types';

export default {
  'emojiPicker.free': '好きな絵文字を入力または貼り付け',
} satisfies TranslationTable;
