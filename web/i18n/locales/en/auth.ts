import type { TranslationTable } from '../../types';

export default {
  'auth.signInLinkNotForThisDevice': 'That sign-in link was not started on this device. Start again from here.',
  'auth.couldNotReadThatImage': 'Could not read that image',
  'auth.changePhoto': 'Change photo',
} satisfies TranslationTable;
