import type { TranslationTable } from '../../types';

export default {
  'main.signedIn': 'Angemeldet',
  'main.signInFailed': 'Anmeldung fehlgeschlagen ({authError})',
  'main.cannotSave': 'Deine Änderungen können gerade nicht gespeichert werden. Lass Quorvane geöffnet: Es versucht es weiter.',
  'main.workAtRisk':
    'Das Speichern schlägt immer wieder fehl, daher können seitdem gemachte Änderungen verloren gehen. Lade eine Kopie deiner Daten herunter, um sie zu behalten; Quorvane versucht es weiter.',
  'main.closeUnsaved': 'Deine letzten Änderungen sind noch nicht gespeichert. Quorvane trotzdem schließen und sie verlieren?',
  'main.dataKeptAside': 'Einige gespeicherte Daten konnten nicht gelesen werden. Sie wurden beiseitegelegt, und deine Änderungen werden gespeichert.',
  'main.dataNotSaved': 'Deine gespeicherten Daten konnten nicht geöffnet werden. Nichts wird darübergeschrieben, deshalb werden Änderungen jetzt nicht gespeichert.',
  'main.databaseKeptAside':
    'Deine gespeicherten Daten konnten nicht geöffnet werden. Sie liegen unverändert im Ordner „damaged-storage“ im Datenordner von Quorvane, und es wurde neu begonnen: Deine Änderungen werden gespeichert.',
  'main.databaseEmpty':
    'Deine gespeicherten Daten waren leer: Ihre Datenbankdatei enthielt nichts, es gab also nichts zu laden. Was daneben lag, wurde im Ordner „damaged-storage“ im Datenordner von Quorvane aufbewahrt, und es wurde neu begonnen.',
  'main.databaseLogMissing':
    'Das Protokoll der letzten Änderungen neben deinen gespeicherten Daten fehlte, daher können die neuesten Änderungen verloren sein. Eine Kopie der Daten, wie sie vorgefunden wurden, liegt im Ordner „damaged-storage“ im Datenordner von Quorvane; der Rest ist geladen.',
  'main.recordsKeptAside': {
    one: '{count} gespeicherter Eintrag konnte nicht gelesen werden (ohne ID oder beschädigt) und wurde weggelassen. Die Daten, wie sie vorgefunden wurden, sind beiseitegelegt; alles andere ist geladen und wird gespeichert.',
    other:
      '{count} gespeicherte Einträge konnten nicht gelesen werden (ohne ID oder beschädigt) und wurden weggelassen. Die Daten, wie sie vorgefunden wurden, sind beiseitegelegt; alles andere ist geladen und wird gespeichert.',
  },
  'main.recordsNotKept': {
    one: '{count} gespeicherter Eintrag konnte nicht gelesen werden, und die Daten, wie sie vorgefunden wurden, konnten nicht beiseitegelegt werden. Nichts wird darübergeschrieben, daher werden Änderungen jetzt nicht gespeichert.',
    other:
      '{count} gespeicherte Einträge konnten nicht gelesen werden, und die Daten, wie sie vorgefunden wurden, konnten nicht beiseitegelegt werden. Nichts wird darübergeschrieben, daher werden Änderungen jetzt nicht gespeichert.',
  },
} satisfies TranslationTable;
