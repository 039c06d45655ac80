import type { TranslationTable } from '../../types';

export default {
  'levelCard.nextBoth': 'O nível {level} traz uma nova imagem e o ícone de app {name}.',
  'levelCard.nextIcon': 'O nível {level} traz o ícone de app {name}.',
  'levelCard.nextPicture': 'O nível {level} traz uma nova imagem para quando o Hoje estiver concluído.',
  'levelCard.iconRuby': 'Rubi',
  'levelCard.iconAmethyst': 'Ametista',
  'levelCard.iconDiamond': 'Diamante',
} satisfies TranslationTable;
