import type { TranslationTable } from '../../types';

export default {
  'atRest.upgradingTitle': 'Mise à jour de Quorvane…',
  'atRest.upgradingBody': 'Quorvane chiffre désormais aussi vos tâches sur cet ordinateur. Cela n’arrive qu’une fois et prend quelques secondes\u00a0; Quorvane redémarre tout seul.',
  'atRest.lockedTitle': 'Quorvane ne peut pas encore ouvrir vos données',
  'atRest.lockedBody':
    'Vos tâches sur cet ordinateur sont chiffrées avec une clé conservée dans le trousseau du système, et Quorvane n’a pas pu la lire à l’instant. Rien n’a été modifié. Si votre ordinateur a demandé si Quorvane peut utiliser le trousseau, autorisez-le et réessayez.',
  'atRest.linuxKeyring': 'Sous Linux, le trousseau est votre keyring (GNOME Keyring, KWallet ou KeePassXC)\u00a0: ouvrez-le et déverrouillez-le, puis choisissez Réessayer.',
  'atRest.tryAgain': 'Réessayer',
  'atRest.keychainWaitTitle': 'En attente de votre trousseau…',
  'atRest.keychainWaitBody':
    "La clé de vos tâches sur cet ordinateur est conservée dans le trousseau du système. Si une fenêtre demande le mot de passe de votre trousseau, saisissez-le et Quorvane continue. Si vous l'annulez, Quorvane ne change rien : vos tâches et leur clé restent telles quelles.",
  'atRest.keychainNewTitle': 'Préparation de votre trousseau…',
  'atRest.keychainNewBody':
    'Quorvane conserve dans le trousseau du système la clé qui chiffre vos tâches sur cet ordinateur. Le système peut vous demander de choisir un mot de passe pour un nouveau trousseau : choisissez-en un dont vous vous souviendrez, car il déverrouille le trousseau plus tard. Si vous annulez, Quorvane fonctionne sans chiffrer la copie de cet ordinateur.',
  'atRest.missingTitle': 'Quorvane ne trouve pas la clé de vos tâches',
  'atRest.missingBody':
    'Vos tâches sur cet ordinateur sont chiffrées avec une clé conservée dans le trousseau du système, et cette clé n’y est plus. Cela peut arriver quand le trousseau est réinitialisé. Si vous pouvez récupérer le trousseau, faites-le et réessayez, ou repartez de zéro\u00a0: Quorvane s’ouvre alors vide sur cet ordinateur.',
  'atRest.signInTitle': 'Connectez-vous pour ouvrir vos tâches',
  'atRest.missingBodyAccount':
    'Quorvane ne peut pas ouvrir vos tâches sur cet ordinateur pour le moment. Vous avez un compte\u00a0? Connectez-vous pour récupérer votre clé, et vos tâches reviennent telles que vous les avez laissées, y compris les modifications pas encore synchronisées.',
  'atRest.signIn': 'Se connecter',
  'atRest.startFresh': 'Repartir de zéro',
  'atRest.recoveringTitle': 'Récupération de vos tâches…',
  'atRest.recoveringBody': 'Votre compte a ouvert la copie précédente de cet ordinateur. Quorvane la remet en place et se recharge tout seul.',
  'atRest.settingsTitle': 'Sur cet ordinateur',
  'atRest.settingsOn': 'Chiffré',
  'atRest.settingsOff': 'Non chiffré',
  'atRest.settingsOnHint': 'Vos tâches et réglages sont enregistrés chiffrés sur cet ordinateur, avec une clé conservée dans le trousseau du système.',
  'atRest.settingsNoKeychainHint':
    'Aucun trousseau n’était disponible\u00a0: vos tâches sont donc enregistrées sans chiffrement sur cet ordinateur. Installez ou déverrouillez un keyring et redémarrez Quorvane pour les chiffrer.',
  'atRest.settingsFailedHint': 'Le chiffrement de vos tâches sur cet ordinateur n’a pas abouti\u00a0; elles restent donc non chiffrées pour l’instant. Quorvane réessaiera au prochain démarrage.',
  'atRest.exportNote': 'Les exports ne sont pas chiffrés\u00a0: gardez les fichiers en lieu sûr, ou supprimez-les quand vous n’en avez plus besoin.',
  'atRest.wrongKeyTitle': 'Vos tâches ne s’ouvrent pas avec la clé du trousseau',
  'atRest.wrongKeyBody':
    'Le trousseau contient une autre clé que celle avec laquelle vos tâches ont été chiffrées sur cet ordinateur. Rien n’a été supprimé : vos tâches sont mises de côté sur cet ordinateur. Remettez la bonne clé dans le trousseau et choisissez Réessayer, et elles reviendront. Vous pouvez aussi continuer sans elles pour l’instant ; elles restent de côté jusqu’au retour de la bonne clé.',
  'atRest.continueWithout': 'Continuer sans elles',
  'atRest.keepFailedTitle': 'Rien n’a été modifié',
  'atRest.keepFailedBody':
    'Quorvane n’a pas pu enregistrer une copie de vos données précédentes dans un fichier ; il n’a donc rien modifié ni supprimé. Le disque est peut-être plein : libérez de la place, puis réessayez.',
  'atRest.keptTitle': 'Mises de côté',
  'atRest.keptHint':
    'Ces copies de vos données ne s’ouvrent pas avec la clé du trousseau. Quorvane les conserve et les essaie à chaque démarrage : elles reviennent dès que la clé qui les ouvre est de nouveau dans le trousseau.',
  'atRest.keptCopy': 'Copie du {date}, {size}',
} satisfies TranslationTable;
