import type { TranslationTable } from '../../types';

export default {
  'levelCard.nextBoth': 'Il livello {level} porta una nuova immagine e l’icona dell’app {name}.',
  'levelCard.nextIcon': 'Il livello {level} porta l’icona dell’app {name}.',
  'levelCard.nextPicture': 'Il livello {level} porta una nuova immagine per quando Oggi è completato.',
  'levelCard.iconRuby': 'Rubino',
  'levelCard.iconAmethyst': 'Ametista',
  'levelCard.iconDiamond': 'Diamante',
} satisfies TranslationTable;
