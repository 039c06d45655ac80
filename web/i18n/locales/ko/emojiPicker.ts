import type { TranslationTable } from '../../types';

export default {
  'emojiPicker.free': '이모지를 입력하거나 붙여넣기',
} satisfies TranslationTable;
