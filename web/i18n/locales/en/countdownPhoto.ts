import type { TranslationTable } from '../../types';

export default {
  'countdownPhoto.remove': 'Remove photo',
  'countdownPhoto.unreadable': 'That picture could not be opened.',
} satisfies TranslationTable;
