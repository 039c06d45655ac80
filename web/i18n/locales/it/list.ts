import type { TranslationTable } from '../../types';

export default {
  'list.newList': 'Nuova lista',
  'list.name': 'Nome',
  'list.colour': 'Colore',
  'list.newFolder': 'Nuova cartella…',
  'list.privacy': 'Privacy',
  'list.off': 'Disattivata',
  'list.overviewTitle': 'Liste',
  'list.inbox': 'Posta in arrivo',
  'list.emptyFolder': 'Ancora nessuna lista qui',
} satisfies TranslationTable;
