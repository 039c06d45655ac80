import type { TranslationTable } from '../../types';

export default {
  'keys.strictModeIsNotOn': 'Strict mode is not on',
  'keys.noRecoveryCode': 'This account has no recovery code',
  'keys.thatWasADifferentAccount': 'That sign-in was for a different account, so nothing changed.',
  'keys.confirmedNowChange': 'Confirmed. You can change the encryption setting now.',
  'keys.confirmItsYou': "Confirm it's you",
  'keys.confirmBanner': 'Sign in again with the same account to confirm this change.',
  'keys.confirmItsYouFirst': "To change this, confirm it's you first: sign in again, then try once more.",
  'keys.unlockFirst': 'Unlock first',
  'keys.noKeyRecord': 'No key record',
  'keys.thatRecoveryCodeIsNotRight': 'That recovery code is not right.',
  'keys.thatPassphraseIsNotRight': 'That passphrase is not right.',
  'keys.serverKeyDiffers': 'The service offers a different key than the one this device remembers. This device keeps using its own key.',
  'keys.itemsCouldNotBeDecrypted': { one: '{count} item could not be decrypted. Sync will ask for it again.', other: '{count} items could not be decrypted. Sync will ask for them again.' },
  'keys.badKeyReply': 'The key service sent a reply that could not be read.',
  'keys.itemsKeptAside': {
    one: '{count} item from sync was damaged and is left out; everything else is here.',
    other: '{count} items from sync were damaged and are left out; everything else is here.',
  },
} satisfies TranslationTable;
