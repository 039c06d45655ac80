import type { TranslationTable } from '../../types';

export default {
  'list.newList': 'Nieuwe lijst',
  'list.name': 'Naam',
  'list.colour': 'Kleur',
  'list.newFolder': 'Nieuwe map…',
  'list.privacy': 'Privacy',
  'list.off': 'Uit',
  'list.overviewTitle': 'Lijsten',
  'list.inbox': 'Inbox',
  'list.emptyFolder': 'Hier staan nog geen lijsten',
} satisfies TranslationTable;
