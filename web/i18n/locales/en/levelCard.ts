import type { TranslationTable } from '../../types';

export default {
  'levelCard.nextBoth': 'Level {level} brings a new picture and the {name} app icon.',
  'levelCard.nextIcon': 'Level {level} brings the {name} app icon.',
  'levelCard.nextPicture': 'Level {level} brings a new picture for when Today is done.',
  'levelCard.iconRuby': 'Ruby',
  'levelCard.iconAmethyst': 'Amethyst',
  'levelCard.iconDiamond': 'Diamond',
} satisfies TranslationTable;
