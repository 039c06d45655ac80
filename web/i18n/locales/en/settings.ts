import type { TranslationTable } from '../../types';

export default {
  'settings.language': 'Language',
  'settings.languageAutomatic': 'Automatic ({language})',
  'settings.languageHint': "Follows this device's language unless you choose one here. Only changes this device.",
  'settings.updates': 'Updates',
  'settings.codeSent': 'We e-mailed a six-digit code to {email}. It expires in 10 minutes.',
  'settings.deleteYourAccount': 'Delete your account?',
  'settings.deleteYourAccountBody': 'Your account and everything synced with it will be deleted.',
  'settings.yesDeleteEverything': 'Yes, delete everything',
  'settings.signOut': 'Sign out?',
  'settings.yourTasksStayOnThisDevice': 'Your tasks stay on this device.',
  'settings.signInToSeeHowYour': 'Sign in to see how your tasks are encrypted.',
  'settings.settingsSections': 'Settings sections',
  'settings.closeSettings': 'Close settings',
} satisfies TranslationTable;
