import type { TranslationTable } from '../../types';

export default {
  'levelCard.nextBoth': 'El nivel {level} trae una imagen nueva y el icono de aplicación {name}.',
  'levelCard.nextIcon': 'El nivel {level} trae el icono de aplicación {name}.',
  'levelCard.nextPicture': 'El nivel {level} trae una imagen nueva para cuando termines Hoy.',
  'levelCard.iconRuby': 'Rubí',
  'levelCard.iconAmethyst': 'Amatista',
  'levelCard.iconDiamond': 'Diamante',
} satisfies TranslationTable;
