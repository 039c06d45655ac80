import type { TranslationTable } from '../../types';

export default {
  'countdownPhoto.remove': 'Remove photo',
  'countdownPhoto.unreadable': 'That picture could not be opened.',
  'countdownPhoto.signIn': 'Sign in to add a photo. It is encrypted on this device like your notes and kept with your account.',
  'countdownPhoto.add': 'Add a photo',
  'countdownPhoto.change': 'Change photo',
  'countdownPhoto.busy': 'Encrypting…',
  'countdownPhoto.clear': 'Remove',
  'countdownPhoto.hint': 'Encrypted like your notes before it leaves this device.',
  'countdownPhoto.failed': 'Could not add that photo',
} satisfies TranslationTable;
