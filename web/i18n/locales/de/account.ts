import type { TranslationTable } from '../../types';

export default {
  'account.absolutelySure': 'Ganz sicher?',
  'account.absolutelySureBody': 'Alle Aufgaben, Listen und Einstellungen in deinem Konto werden endgültig gelöscht, auf allen Geräten.',
  'account.deleteTypeTitle': 'Eine letzte Prüfung',
  'account.deleteTypeBody': 'Gib {word} ein, um dein Konto zu löschen.',
  'account.deleteTypeWord': 'LÖSCHEN',
  'account.deleteMyAccount': 'Mein Konto löschen',
  'account.deleteAccount': 'Konto löschen',
  'account.signInIntro': 'Melde dich an, um deine Aufgaben zwischen Geräten zu synchronisieren. Ohne Konto bleibt alles auf diesem Computer.',
  'account.orEmail': 'oder per E-Mail',
  'account.syncErrorWith': 'Synchronisierungsfehler: {error}',
  'account.signedOut': 'Abgemeldet',
} satisfies TranslationTable;
