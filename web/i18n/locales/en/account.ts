import type { TranslationTable } from '../../types';

export default {
  'account.absolutelySure': 'Absolutely sure?',
  'account.absolutelySureBody': 'Every task, list and setting stored in your account will be deleted for good, on every device.',
  'account.deleteTypeTitle': 'One last check',
  'account.deleteTypeBody': 'Type {word} to delete your account.',
  'account.deleteTypeWord': 'DELETE',
  'account.deleteMyAccount': 'Delete my account',
  'account.deleteAccount': 'Delete account',
  'account.signInIntro': 'Sign in to sync your tasks between devices. Without an account everything stays on this computer.',
  'account.orEmail': 'or with e-mail',
  'account.syncErrorWith': 'Sync error: {error}',
  'account.signedOut': 'Signed out',
} satisfies TranslationTable;
