import type { TranslationTable } from '../../types';

export default {
  'card.hint': 'Uma imagem do que você concluiu, para guardar ou enviar.',
  'card.madeWith': 'Feito com Quorvane',
  'card.save': 'Salvar imagem',
  'card.saved': 'Imagem salva',
  'card.shareButton': 'Compartilhar',
  'card.failed': 'Não foi possível criar a imagem',
} satisfies TranslationTable;
