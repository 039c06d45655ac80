import type { TranslationTable } from '../../types';

export default {
  'card.hint': 'Een afbeelding van wat je hebt volbracht, om te bewaren of te versturen.',
  'card.madeWith': 'Gemaakt met Quorvane',
  'card.save': 'Afbeelding opslaan',
  'card.saved': 'Afbeelding opgeslagen',
  'card.shareButton': 'Delen',
  'card.failed': 'De afbeelding kon niet worden gemaakt',
} satisfies TranslationTable;
