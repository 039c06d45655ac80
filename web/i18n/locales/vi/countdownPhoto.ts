import type { TranslationTable } from '../../types';

export default {
  'countdownPhoto.remove': 'Gỡ ảnh',
  'countdownPhoto.unreadable': 'Không mở được ảnh đó.',
} satisfies TranslationTable;
