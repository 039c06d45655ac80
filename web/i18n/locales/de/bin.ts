import type { TranslationTable } from '../../types';

export default {
  'bin.title': 'Zuletzt gelöscht',
  'bin.hint': 'Gelöschte Aufgaben bleiben 30 Tage hier und werden danach endgültig gelöscht.',
  'bin.empty': 'In den letzten 30 Tagen wurde nichts gelöscht.',
  'bin.restore': 'Wiederherstellen',
  'bin.restoreNamed': '„{title}“ wiederherstellen',
  'bin.restoreAll': 'Alle wiederherstellen',
  'bin.emptyBin': 'Alle endgültig löschen',
  'bin.deleteForever': 'Endgültig löschen',
  'bin.deleteForeverNamed': '„{title}“ endgültig löschen',
  'bin.deleted': 'Gelöscht am {date}',
  'bin.daysLeft': { one: 'Noch {count} Tag', other: 'Noch {count} Tage' },
  'bin.files': { one: '{count} Datei', other: '{count} Dateien' },
  'bin.restoredTo': 'In {list} wiederhergestellt',
  'bin.restoredCount': { one: '{count} Aufgabe wiederhergestellt', other: '{count} Aufgaben wiederhergestellt' },
  'bin.foreverTitle': '„{title}“ endgültig löschen?',
  'bin.foreverHint': 'Ihr Text und ihre Dateien werden auf allen Geräten gelöscht. Das lässt sich nicht rückgängig machen.',
  'bin.foreverManyTitle': { one: '{count} Aufgabe endgültig löschen?', other: '{count} Aufgaben endgültig löschen?' },
  'bin.foreverHintMany': 'Ihr Text und ihre Dateien werden auf allen Geräten gelöscht. Das lässt sich nicht rückgängig machen.',
  'bin.deletedForGood': 'Endgültig gelöscht',
} satisfies TranslationTable;
