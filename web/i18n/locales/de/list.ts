import type { TranslationTable } from '../../types';

export default {
  'list.newList': 'Neue Liste',
  'list.name': 'Name',
  'list.colour': 'Farbe',
  'list.newFolder': 'Neuer Ordner…',
  'list.privacy': 'Privatsphäre',
  'list.off': 'Aus',
  'list.overviewTitle': 'Listen',
  'list.inbox': 'Eingang',
  'list.emptyFolder': 'Noch keine Listen hier',
} satisfies TranslationTable;
