import type { TranslationTable } from '../../types';

export default {
  'journal.title': 'Dagboek',
  'journal.label': 'Dagboek',
  'journal.placeholder': 'Een paar woorden over vandaag, als je wilt.',
  'journal.openMenu': 'Menu openen',
  'journal.count': { one: '1 notitie', other: '{count} notities' },
  'journal.off': 'Het dagboek staat uit.',
  'journal.turnOn': 'Aanzetten',
  'journal.empty': 'Nog geen notities. Schrijf een regel op de pagina Vandaag en die verschijnt hier.',
  'journal.hint': 'Klik op een notitie om die te wijzigen; maak haar leeg om haar te verwijderen.',
  'journal.entryLabel': 'Dagboeknotitie van {date}',
} satisfies TranslationTable;
