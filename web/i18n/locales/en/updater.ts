import type { TranslationTable } from '../../types';

export default {
  'updater.quorvaneIsAvailable': 'Quorvane {version} is available',
  'updater.updateAndRestart': 'Update and restart',
  'updater.downloadingUpdate': 'Downloading update…',
  'updater.updateFailed': 'Update failed: {message}',
  'updater.youreOn': "You're on Quorvane {version}",
  'updater.checkForUpdates': 'Check for updates',
  'updater.managedInstall': "Your system's package manager keeps Quorvane up to date (for example, yay -Syu on Arch).",
  'updater.microsoftStore': 'The Microsoft Store keeps Quorvane up to date.',
  'updater.checking': 'Checking…',
  'updater.upToDate': "You're up to date.",
  'updater.couldNotCheck': "Couldn't check for updates: {message}",
  'updater.updateAvailable': 'An update is available',
  'updater.automaticNote':
    "Quorvane also checks by itself when it opens and every few hours, and puts a red dot on Settings when there's a new version. Updating keeps all your tasks and settings, so there's no need to download the installer again.",
} satisfies TranslationTable;
