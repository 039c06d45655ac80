import type { TranslationTable } from '../../types';

export default {
  'atRest.upgradingTitle': 'Updating Quorvane…',
  'atRest.upgradingBody': 'Quorvane now keeps your tasks encrypted on this computer too. This happens once and takes a few seconds; Quorvane restarts by itself.',
  'atRest.lockedTitle': "Quorvane can't open your data yet",
  'atRest.lockedBody':
    "Your tasks on this computer are encrypted with a key kept in the system's keychain, and Quorvane couldn't read it just now. Nothing has been changed. If your computer asked whether Quorvane may use the keychain, allow it and try again.",
  'atRest.linuxKeyring': 'On Linux, the keychain is your keyring (GNOME Keyring, KWallet or KeePassXC): open it and unlock it, then choose Try again.',
  'atRest.tryAgain': 'Try again',
  'atRest.keychainWaitTitle': 'Waiting for your keychain…',
  'atRest.keychainWaitBody':
    "The key to your tasks on this computer is kept in your system's keychain. If a window asks for your keyring password, enter it and Quorvane carries on. If you cancel it, Quorvane changes nothing: your tasks and their key stay as they are.",
  'atRest.keychainNewTitle': 'Setting up your keychain…',
  'atRest.keychainNewBody':
    "Quorvane keeps the key that encrypts your tasks on this computer in your system's keychain. Your system may ask you to choose a password for a new keyring: choose one you will remember, as it unlocks the keyring later. If you cancel, Quorvane runs without encrypting this computer's copy.",
  'atRest.missingTitle': "Quorvane can't find the key to your tasks",
  'atRest.missingBody':
    "Your tasks on this computer are encrypted with a key kept in the system's keychain, and that key is no longer there. This can happen when the keychain is reset. If you can get the keychain back, do so and try again, or start fresh: Quorvane then opens empty on this computer.",
  'atRest.signInTitle': 'Sign in to open your tasks',
  'atRest.missingBodyAccount':
    "Quorvane can't open your tasks on this computer right now. Have an account? Sign in to retrieve your key, and your tasks come back just as you left them, changes that hadn't synced yet included.",
  'atRest.signIn': 'Sign in',
  'atRest.startFresh': 'Start fresh',
  'atRest.recoveringTitle': 'Getting your tasks back…',
  'atRest.recoveringBody': "Your account opened this computer's earlier copy. Quorvane is putting it back and reloads by itself.",
  'atRest.settingsTitle': 'On this computer',
  'atRest.settingsOn': 'Encrypted',
  'atRest.settingsOff': 'Not encrypted',
  'atRest.settingsOnHint': "Your tasks and settings are stored encrypted on this computer, with a key kept in the system's keychain.",
  'atRest.settingsNoKeychainHint': 'No keychain was available, so your tasks are stored unencrypted on this computer. Install or unlock a keyring and restart Quorvane to encrypt them.',
  'atRest.settingsFailedHint': "Encrypting your tasks on this computer didn't work, so they stay unencrypted for now. Quorvane tries again at the next start.",
  'atRest.exportNote': 'Exports are not encrypted: keep the files somewhere safe, or delete them once you no longer need them.',
  'atRest.wrongKeyTitle': "Your tasks don't open with the key in the keychain",
  'atRest.wrongKeyBody':
    'The keychain holds a different key from the one your tasks on this computer were encrypted with. Nothing was deleted: your tasks are kept aside on this computer. Put the right key back in the keychain and choose Try again, and they come back. You can also continue without them for now; they stay kept aside until the right key is back.',
  'atRest.continueWithout': 'Continue without them',
  'atRest.keepFailedTitle': 'Nothing was changed',
  'atRest.keepFailedBody': "Quorvane couldn't save a copy of your earlier data to a file, so it changed and deleted nothing. The disk may be full: make some room, then try again.",
  'atRest.keptTitle': 'Kept aside',
  'atRest.keptHint':
    "These copies of your data don't open with the key in the keychain. Quorvane keeps them and tries them at every start: they come back once the key that opens them is in the keychain again.",
  'atRest.keptCopy': 'Copy from {date}, {size}',
} satisfies TranslationTable;
