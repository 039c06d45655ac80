import type { TranslationTable } from '../../types';

export default {
  'card.hint': 'A picture of what you finished, to keep or to send.',
  'card.madeWith': 'Made with Quorvane',
  'card.save': 'Save picture',
  'card.saved': 'Picture saved',
  'card.shareButton': 'Share',
  'card.failed': 'Could not make the picture',
} satisfies TranslationTable;
