import type { TranslationTable } from '../../types';

export default {
  'auth.signInLinkNotForThisDevice': 'Dieser Anmeldelink wurde nicht auf diesem Gerät gestartet. Beginne hier noch einmal.',
  'auth.couldNotReadThatImage': 'Dieses Bild konnte nicht gelesen werden',
  'auth.changePhoto': 'Foto ändern',
  'auth.signInOffline':
    'Der Anmeldedienst war nicht erreichbar: Dieser Computer scheint offline zu sein. Prüfe die Verbindung und versuche es noch einmal; bis dahin funktioniert alles weiter auf diesem Gerät.',
} satisfies TranslationTable;
