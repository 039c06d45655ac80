import type { TranslationTable } from '../../types';

export default {
  'settings.language': 'Langue',
  'settings.languageAutomatic': 'Automatique ({language})',
  'settings.languageHint': 'Suit la langue de cet appareil, sauf si vous en choisissez une ici. Ne change que cet appareil.',
  'settings.updates': 'Mises à jour',
  'settings.codeSent': 'Nous avons envoyé un code à six chiffres à {email}. Il expire dans 10 minutes.',
  'settings.deleteYourAccount': 'Supprimer votre compte ?',
  'settings.deleteYourAccountBody': 'Votre compte et tout ce qui y est synchronisé seront supprimés.',
  'settings.yesDeleteEverything': 'Oui, tout supprimer',
  'settings.signOut': 'Se déconnecter ?',
  'settings.yourTasksStayOnThisDevice': 'Vos tâches restent sur cet appareil.',
  'settings.signInToSeeHowYour': 'Connectez-vous pour voir comment vos tâches sont chiffrées.',
  'settings.settingsSections': 'Sections des réglages',
  'settings.closeSettings': 'Fermer les réglages',
} satisfies TranslationTable;
