import type { TranslationTable } from '../../types';

export default {
  'levelCard.nextBoth': 'Stufe {level} bringt ein neues Bild und das App-Symbol {name}.',
  'levelCard.nextIcon': 'Stufe {level} bringt das App-Symbol {name}.',
  'levelCard.nextPicture': 'Stufe {level} bringt ein neues Bild für einen erledigten Heute-Tag.',
  'levelCard.iconRuby': 'Rubin',
  'levelCard.iconAmethyst': 'Amethyst',
  'levelCard.iconDiamond': 'Diamant',
} satisfies TranslationTable;
