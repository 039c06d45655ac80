import type { TranslationTable } from '../../types';

export default {
  'updater.quorvaneIsAvailable': 'Quorvane {version} è disponibile',
  'updater.updateAndRestart': 'Aggiorna e riavvia',
  'updater.downloadingUpdate': 'Download dell’aggiornamento…',
  'updater.updateFailed': 'Aggiornamento non riuscito: {message}',
  'updater.youreOn': 'Stai usando Quorvane {version}',
  'updater.checkForUpdates': 'Controlla aggiornamenti',
  'updater.managedInstall': 'Il gestore di pacchetti del sistema mantiene Quorvane aggiornato (ad esempio, yay -Syu su Arch).',
  'updater.microsoftStore': 'Microsoft Store mantiene Quorvane aggiornato.',
  'updater.checking': 'Controllo in corso…',
  'updater.upToDate': 'Sei aggiornato.',
  'updater.couldNotCheck': 'Impossibile controllare gli aggiornamenti: {message}',
  'updater.updateAvailable': 'È disponibile un aggiornamento',
  'updater.automaticNote':
    'Quorvane controlla anche da solo all’apertura e ogni poche ore, e mostra un punto rosso su Impostazioni quando c’è una nuova versione. L’aggiornamento conserva tutte le attività e le impostazioni, quindi non serve scaricare di nuovo il programma di installazione.',
} satisfies TranslationTable;
