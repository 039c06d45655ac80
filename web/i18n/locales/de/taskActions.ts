import type { TranslationTable } from '../../types';

export default {
  'taskActions.movedTo': 'Verschoben nach {name}',
  'taskActions.duplicated': 'Aufgabe dupliziert',
  'taskActions.deleteTitle': 'Diese Aufgabe löschen?',
  'taskActions.deleteHint': 'Sie kommt unter „Zuletzt gelöscht“, wo du sie 30 Tage lang wiederherstellen kannst.',
  'taskActions.deleted': '„{title}“ gelöscht',
  'taskActions.deleteRepeatTitle': 'Wiederkehrende Aufgabe löschen?',
  'taskActions.deleteRepeatMessage': '„{title}“ wiederholt sich: {rule}. Die nächste ist am {date}.',
  'taskActions.everyOne': 'Alle',
  'taskActions.justThisOne': 'Nur diese',
  'taskActions.skipped': 'Übersprungen. Sie kommt am {date} wieder',
} satisfies TranslationTable;
