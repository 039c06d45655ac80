import type { TranslationTable } from '../../types';

export default {
  'countdownPhoto.remove': 'Remove photo',
} satisfies TranslationTable;
