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
} satisfies TranslationTable;
