import type { TranslationTable } from '../../types';

export default {
  'levelCard.nextBoth': 'Niveau {level} brengt een nieuwe afbeelding en het app-pictogram {name}.',
  'levelCard.nextIcon': 'Niveau {level} brengt het app-pictogram {name}.',
  'levelCard.nextPicture': 'Niveau {level} brengt een nieuwe afbeelding voor als Vandaag klaar is.',
  'levelCard.iconRuby': 'Robijn',
  'levelCard.iconAmethyst': 'Amethist',
  'levelCard.iconDiamond': 'Diamant',
} satisfies TranslationTable;
