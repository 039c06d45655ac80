import type { TranslationTable } from '../../types';

export default {
  'list.newList': 'Nova lista',
  'list.name': 'Nome',
  'list.colour': 'Cor',
  'list.newFolder': 'Nova pasta…',
  'list.privacy': 'Privacidade',
  'list.off': 'Desativada',
  'list.overviewTitle': 'Listas',
  'list.inbox': 'Caixa de entrada',
  'list.emptyFolder': 'Nenhuma lista aqui ainda',
} satisfies TranslationTable;
