import type { TranslationTable } from '../../types';

export default {
  'updater.quorvaneIsAvailable': 'Quorvane {version} est disponible',
  'updater.updateAndRestart': 'Mettre à jour et redémarrer',
  'updater.downloadingUpdate': 'Téléchargement de la mise à jour…',
  'updater.updateFailed': 'Échec de la mise à jour\u00a0: {message}',
  'updater.youreOn': 'Vous utilisez Quorvane {version}',
  'updater.checkForUpdates': 'Rechercher des mises à jour',
  'updater.managedInstall': 'Le gestionnaire de paquets de votre système tient Quorvane à jour (par exemple, yay -Syu sur Arch).',
  'updater.microsoftStore': 'Le Microsoft Store tient Quorvane à jour.',
  'updater.checking': 'Vérification…',
  'updater.upToDate': 'Vous êtes à jour.',
  'updater.couldNotCheck': 'Impossible de rechercher des mises à jour\u00a0: {message}',
  'updater.updateAvailable': 'Une mise à jour est disponible',
  'updater.automaticNote':
    'Quorvane vérifie aussi de lui-même à l’ouverture et toutes les quelques heures, et affiche un point rouge sur Réglages quand une nouvelle version est disponible. La mise à jour conserve toutes vos tâches et tous vos réglages\u00a0: inutile de retélécharger le programme d’installation.',
} satisfies TranslationTable;
