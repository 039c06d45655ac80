import type { TranslationTable } from '../../types';

export default {
  'inbox.title': 'Aufgaben per E-Mail hinzufügen',
  'inbox.summary': 'Leite eine Mail an deine private Adresse weiter, und sie wird auf deinen Geräten zur Aufgabe. Sie wird beim Eintreffen mit deinem Schlüssel versiegelt.',
  'inbox.turnOn': 'Einschalten',
  'inbox.offHint': 'Du bekommst eine eigene Adresse; nur deine Geräte können lesen, was daran geschickt wird.',
  'inbox.needsKeys': 'Entsperre zuerst deinen Verschlüsselungsschlüssel auf diesem Gerät.',
  'inbox.turnOnTitle': 'E-Mail-Eingang einschalten?',
  'inbox.turnOnConfirm': 'An deine Adresse geschickte Mails warten versiegelt beim Dienst, bis eines deiner Geräte sie zur Aufgabe macht.',
  'inbox.copy': 'Kopieren',
  'inbox.copied': 'Kopiert',
  'inbox.landsIn': 'Aufgaben landen in',
  'inbox.inboxList': 'Eingang',
  'inbox.howItWorks':
    'Der Betreff wird zur Aufgabe und wie getippter Text gelesen, Daten, Schlagwörter und Listen wirken also. Der Text der Mail kommt in die Notizen. Bis zu {perTask} Anhänge mit je {size}, {perDay} Mails am Tag.',
  'inbox.privacy': 'Der Dienst kann deine Mails nicht lesen: Sie werden beim Eintreffen mit deinem Schlüssel versiegelt. Mails, die kein Gerät abholt, werden nach {days} Tagen gelöscht.',
  'inbox.regenerate': 'Neue Adresse',
  'inbox.regenerateConfirm': 'Neue Adresse erstellen? Die alte funktioniert dann sofort nicht mehr.',
  'inbox.turnOff': 'Ausschalten',
  'inbox.turnOffConfirm': 'E-Mail-Eingang ausschalten? An die Adresse geschickte Mails kommen dann nicht mehr an.',
  'inbox.turnOffConfirmPending': { one: 'E-Mail-Eingang ausschalten? {n} Mail wartet noch und geht verloren.', other: 'E-Mail-Eingang ausschalten? {n} Mails warten noch und gehen verloren.' },
  'inbox.failed': 'Das hat nicht geklappt. Versuche es später noch einmal.',
  'inbox.noSubject': '(kein Betreff)',
  'inbox.fromLine': 'Von: {from}',
  'inbox.taskAddedFromEmail': 'Aufgabe aus E-Mail hinzugefügt: {title}',
  'inbox.open': 'Öffnen',
  'inbox.address': 'Deine Eingangsadresse',
} satisfies TranslationTable;
