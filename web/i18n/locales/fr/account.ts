import type { TranslationTable } from '../../types';

export default {
  'account.absolutelySure': 'Vraiment sûr ?',
  'account.absolutelySureBody': 'Toutes les tâches, listes et réglages de votre compte seront supprimés définitivement, sur tous les appareils.',
  'account.deleteTypeTitle': 'Une dernière vérification',
  'account.deleteTypeBody': 'Tapez {word} pour supprimer votre compte.',
  'account.deleteTypeWord': 'SUPPRIMER',
  'account.deleteMyAccount': 'Supprimer mon compte',
  'account.deleteAccount': 'Supprimer le compte',
  'account.signInIntro': 'Connectez-vous pour synchroniser vos tâches entre appareils. Sans compte, tout reste sur cet ordinateur.',
  'account.orEmail': 'ou par e-mail',
  'account.syncErrorWith': 'Erreur de synchronisation : {error}',
  'account.signedOut': 'Déconnecté',
} satisfies TranslationTable;
