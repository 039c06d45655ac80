import type { TranslationTable } from '../../types';

export default {
  'updater.quorvaneIsAvailable': 'Quorvane {version} ist verfügbar',
  'updater.updateAndRestart': 'Aktualisieren und neu starten',
  'updater.downloadingUpdate': 'Update wird heruntergeladen…',
  'updater.updateFailed': 'Aktualisierung fehlgeschlagen: {message}',
  'updater.youreOn': 'Du verwendest Quorvane {version}',
  'updater.checkForUpdates': 'Nach Updates suchen',
  'updater.managedInstall': 'Die Paketverwaltung deines Systems hält Quorvane aktuell (zum Beispiel yay -Syu unter Arch).',
  'updater.microsoftStore': 'Der Microsoft Store hält Quorvane aktuell.',
  'updater.checking': 'Wird geprüft…',
  'updater.upToDate': 'Du bist auf dem neuesten Stand.',
  'updater.couldNotCheck': 'Konnte nicht nach Updates suchen: {message}',
  'updater.updateAvailable': 'Ein Update ist verfügbar',
  'updater.automaticNote':
    'Quorvane sucht auch von selbst beim Öffnen und alle paar Stunden nach Updates und zeigt einen roten Punkt bei den Einstellungen, wenn es eine neue Version gibt. Beim Aktualisieren bleiben alle Aufgaben und Einstellungen erhalten, du musst das Installationsprogramm also nicht erneut herunterladen.',
} satisfies TranslationTable;
