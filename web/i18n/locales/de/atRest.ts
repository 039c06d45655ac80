import type { TranslationTable } from '../../types';

export default {
  'atRest.upgradingTitle': 'Quorvane wird aktualisiert…',
  'atRest.upgradingBody': 'Quorvane speichert deine Aufgaben jetzt auch auf diesem Computer verschlüsselt. Das passiert einmal und dauert ein paar Sekunden; Quorvane startet von selbst neu.',
  'atRest.lockedTitle': 'Quorvane kann deine Daten noch nicht öffnen',
  'atRest.lockedBody':
    'Deine Aufgaben auf diesem Computer sind mit einem Schlüssel aus dem Schlüsselbund des Systems verschlüsselt, und Quorvane konnte ihn gerade nicht lesen. Es wurde nichts verändert. Hat dein Computer gefragt, ob Quorvane den Schlüsselbund verwenden darf, erlaube es und versuche es noch einmal.',
  'atRest.linuxKeyring': 'Unter Linux ist der Schlüsselbund dein Keyring (GNOME Keyring, KWallet oder KeePassXC): Öffne und entsperre ihn, dann wähle „Erneut versuchen“.',
  'atRest.tryAgain': 'Erneut versuchen',
  'atRest.keychainWaitTitle': 'Warte auf deinen Schlüsselbund…',
  'atRest.keychainWaitBody':
    'Der Schlüssel zu deinen Aufgaben auf diesem Computer liegt im Schlüsselbund deines Systems. Fragt ein Fenster nach dem Passwort deines Schlüsselbunds, gib es ein, und Quorvane macht weiter. Brichst du ab, ändert Quorvane nichts: Deine Aufgaben und ihr Schlüssel bleiben, wie sie sind.',
  'atRest.keychainNewTitle': 'Dein Schlüsselbund wird eingerichtet…',
  'atRest.keychainNewBody':
    'Quorvane bewahrt den Schlüssel, mit dem deine Aufgaben auf diesem Computer verschlüsselt werden, im Schlüsselbund deines Systems auf. Dein System fragt dich vielleicht nach einem Passwort für einen neuen Schlüsselbund: Wähle eines, das du dir merkst, denn es entsperrt den Schlüsselbund später. Brichst du ab, läuft Quorvane, ohne die Kopie auf diesem Computer zu verschlüsseln.',
  'atRest.missingTitle': 'Quorvane findet den Schlüssel zu deinen Aufgaben nicht',
  'atRest.missingBody':
    'Deine Aufgaben auf diesem Computer sind mit einem Schlüssel aus dem Schlüsselbund des Systems verschlüsselt, und dieser Schlüssel ist nicht mehr da. Das kann passieren, wenn der Schlüsselbund zurückgesetzt wird. Wenn du den Schlüsselbund zurückholen kannst, tu das und versuche es erneut, oder fang neu an: Quorvane öffnet sich dann leer auf diesem Computer.',
  'atRest.signInTitle': 'Melde dich an, um deine Aufgaben zu öffnen',
  'atRest.missingBodyAccount':
    'Quorvane kann deine Aufgaben auf diesem Computer gerade nicht öffnen. Du hast ein Konto? Melde dich an, um deinen Schlüssel zurückzuholen – deine Aufgaben kommen genau so zurück, wie du sie verlassen hast, auch Änderungen, die noch nicht synchronisiert waren.',
  'atRest.signIn': 'Anmelden',
  'atRest.startFresh': 'Neu anfangen',
  'atRest.recoveringTitle': 'Deine Aufgaben kommen zurück…',
  'atRest.recoveringBody': 'Dein Konto hat die frühere Kopie dieses Computers geöffnet. Quorvane spielt sie zurück und lädt dann von selbst neu.',
  'atRest.settingsTitle': 'Auf diesem Computer',
  'atRest.settingsOn': 'Verschlüsselt',
  'atRest.settingsOff': 'Nicht verschlüsselt',
  'atRest.settingsOnHint': 'Deine Aufgaben und Einstellungen werden auf diesem Computer verschlüsselt gespeichert, mit einem Schlüssel aus dem Schlüsselbund des Systems.',
  'atRest.settingsNoKeychainHint':
    'Es war kein Schlüsselbund verfügbar, daher werden deine Aufgaben auf diesem Computer unverschlüsselt gespeichert. Installiere oder entsperre einen Keyring und starte Quorvane neu, um sie zu verschlüsseln.',
  'atRest.settingsFailedHint': 'Das Verschlüsseln deiner Aufgaben auf diesem Computer hat nicht geklappt, daher bleiben sie vorerst unverschlüsselt. Quorvane versucht es beim nächsten Start erneut.',
  'atRest.exportNote': 'Exporte sind nicht verschlüsselt: Bewahre die Dateien sicher auf oder lösche sie, wenn du sie nicht mehr brauchst.',
  'atRest.wrongKeyTitle': 'Deine Aufgaben lassen sich mit dem Schlüssel im Schlüsselbund nicht öffnen',
  'atRest.wrongKeyBody':
    'Im Schlüsselbund liegt ein anderer Schlüssel als der, mit dem deine Aufgaben auf diesem Computer verschlüsselt wurden. Es wurde nichts gelöscht: Deine Aufgaben sind auf diesem Computer beiseitegelegt. Lege den richtigen Schlüssel wieder in den Schlüsselbund und wähle „Erneut versuchen“, dann kommen sie zurück. Du kannst vorerst auch ohne sie weitermachen; sie bleiben beiseitegelegt, bis der richtige Schlüssel wieder da ist.',
  'atRest.continueWithout': 'Ohne sie weitermachen',
  'atRest.keepFailedTitle': 'Es wurde nichts verändert',
  'atRest.keepFailedBody':
    'Quorvane konnte keine Kopie deiner früheren Daten in eine Datei schreiben und hat deshalb nichts verändert und nichts gelöscht. Vielleicht ist die Festplatte voll: Schaffe etwas Platz und versuche es dann erneut.',
  'atRest.keptTitle': 'Beiseitegelegt',
  'atRest.keptHint':
    'Diese Kopien deiner Daten lassen sich mit dem Schlüssel im Schlüsselbund nicht öffnen. Quorvane bewahrt sie auf und probiert sie bei jedem Start: Sie kommen zurück, sobald der Schlüssel, der sie öffnet, wieder im Schlüsselbund liegt.',
  'atRest.keptCopy': 'Kopie vom {date}, {size}',
} satisfies TranslationTable;
