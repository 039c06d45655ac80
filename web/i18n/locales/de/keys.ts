import type { TranslationTable } from '../../types';

export default {
  'keys.strictModeIsNotOn': 'Der strikte Modus ist nicht an',
  'keys.noRecoveryCode': 'Dieses Konto hat keinen Wiederherstellungscode',
  'keys.thatWasADifferentAccount': 'Diese Anmeldung war für ein anderes Konto, daher hat sich nichts geändert.',
  'keys.confirmedNowChange': 'Bestätigt. Du kannst die Verschlüsselungseinstellung jetzt ändern.',
  'keys.confirmItsYou': 'Bestätige, dass du es bist',
  'keys.confirmBanner': 'Melde dich mit demselben Konto erneut an, um diese Änderung zu bestätigen.',
  'keys.confirmItsYouFirst': 'Um das zu ändern, bestätige zuerst, dass du es bist: Melde dich erneut an und versuche es dann noch einmal.',
  'keys.unlockFirst': 'Zuerst entsperren',
  'keys.noKeyRecord': 'Kein Schlüsseleintrag',
  'keys.thatRecoveryCodeIsNotRight': 'Dieser Wiederherstellungscode ist nicht richtig.',
  'keys.thatPassphraseIsNotRight': 'Diese Passphrase ist nicht richtig.',
  'keys.serverKeyDiffers': 'Der Dienst bietet einen anderen Schlüssel an als den, den dieses Gerät kennt. Dieses Gerät verwendet weiter seinen eigenen.',
  'keys.itemsCouldNotBeDecrypted': {
    one: '{count} Eintrag konnte nicht entschlüsselt werden. Die Synchronisierung fragt ihn erneut an.',
    other: '{count} Einträge konnten nicht entschlüsselt werden. Die Synchronisierung fragt sie erneut an.',
  },
  'keys.badKeyReply': 'Der Schlüsseldienst hat eine unlesbare Antwort gesendet.',
  'keys.itemsKeptAside': {
    one: '{count} Eintrag aus der Synchronisierung war beschädigt und wurde ausgelassen; alles andere ist da.',
    other: '{count} Einträge aus der Synchronisierung waren beschädigt und wurden ausgelassen; alles andere ist da.',
  },
} satisfies TranslationTable;
