import type { TranslationTable } from '../../types';

export default {
  'emojiPicker.free': 'Escribe o pega cualquier emoji',
} satisfies TranslationTable;
