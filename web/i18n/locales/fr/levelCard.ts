import type { TranslationTable } from '../../types';

export default {
  'levelCard.nextBoth': 'Le niveau {level} apporte une nouvelle image et l’icône d’application {name}.',
  'levelCard.nextIcon': 'Le niveau {level} apporte l’icône d’application {name}.',
  'levelCard.nextPicture': 'Le niveau {level} apporte une nouvelle image pour une journée terminée.',
  'levelCard.iconRuby': 'Rubis',
  'levelCard.iconAmethyst': 'Améthyste',
  'levelCard.iconDiamond': 'Diamant',
} satisfies TranslationTable;
