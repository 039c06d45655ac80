import type { TranslationTable } from '../../types';

export default {
  'bin.title': 'Recent verwijderd',
  'bin.hint': 'Verwijderde taken blijven hier 30 dagen en worden daarna definitief verwijderd.',
  'bin.empty': 'Niets verwijderd in de afgelopen 30 dagen.',
  'bin.restore': 'Terugzetten',
  'bin.restoreNamed': '‘{title}’ terugzetten',
  'bin.restoreAll': 'Alles terugzetten',
  'bin.emptyBin': 'Alles definitief verwijderen',
  'bin.deleteForever': 'Definitief verwijderen',
  'bin.deleteForeverNamed': '‘{title}’ definitief verwijderen',
  'bin.deleted': 'Verwijderd op {date}',
  'bin.daysLeft': { one: 'Nog {count} dag', other: 'Nog {count} dagen' },
  'bin.files': { one: '{count} bestand', other: '{count} bestanden' },
  'bin.restoredTo': 'Teruggezet in {list}',
  'bin.restoredCount': { one: '{count} taak teruggezet', other: '{count} taken teruggezet' },
  'bin.foreverTitle': '‘{title}’ definitief verwijderen?',
  'bin.foreverHint': 'De tekst en bestanden worden op alle apparaten verwijderd. Dit kan niet ongedaan worden gemaakt.',
  'bin.foreverManyTitle': { one: '{count} taak definitief verwijderen?', other: '{count} taken definitief verwijderen?' },
  'bin.foreverHintMany': 'De teksten en bestanden worden op alle apparaten verwijderd. Dit kan niet ongedaan worden gemaakt.',
  'bin.deletedForGood': 'Definitief verwijderd',
} satisfies TranslationTable;
