import type { TranslationTable } from '../../types';

export default {
  'updater.quorvaneIsAvailable': 'Quorvane {version} is beschikbaar',
  'updater.updateAndRestart': 'Bijwerken en herstarten',
  'updater.downloadingUpdate': 'Update downloaden…',
  'updater.updateFailed': 'Bijwerken mislukt: {message}',
  'updater.youreOn': 'Je gebruikt Quorvane {version}',
  'updater.checkForUpdates': 'Controleren op updates',
  'updater.managedInstall': 'Het pakketbeheer van je systeem houdt Quorvane up-to-date (bijvoorbeeld yay -Syu op Arch).',
  'updater.microsoftStore': 'De Microsoft Store houdt Quorvane up-to-date.',
  'updater.checking': 'Controleren…',
  'updater.upToDate': 'Je bent helemaal bij.',
  'updater.couldNotCheck': 'Kon niet controleren op updates: {message}',
  'updater.updateAvailable': 'Er is een update beschikbaar',
  'updater.automaticNote':
    'Quorvane controleert ook zelf bij het openen en om de paar uur, en zet een rode stip bij Instellingen als er een nieuwe versie is. Bij het bijwerken blijven al je taken en instellingen bewaard, dus je hoeft het installatieprogramma niet opnieuw te downloaden.',
} satisfies TranslationTable;
