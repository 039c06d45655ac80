import type { TranslationTable } from '../../types';

export default {
  'auth.signInLinkNotForThisDevice': 'That sign-in link was not started on this device. Start again from here.',
  'auth.couldNotReadThatImage': 'Could not read that image',
  'auth.changePhoto': 'Change photo',
  'auth.signInOffline': "Couldn't reach the sign-in service: this computer seems to be offline. Check the connection and try again; until then everything keeps working on this device.",
} satisfies TranslationTable;
