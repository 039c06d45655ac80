import type { TranslationTable } from '../../types';

export default {
  'tags.overviewTitle': 'Schlagwörter',
  'tags.none': 'Noch keine Schlagwörter. Gib einer Aufgabe eins mit #, etwa #zuhause.',
} satisfies TranslationTable;
