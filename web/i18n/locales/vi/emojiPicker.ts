import type { TranslationTable } from '../../types';

export default {
  'emojiPicker.free': 'Nhập hoặc dán emoji bất kỳ',
} satisfies TranslationTable;
