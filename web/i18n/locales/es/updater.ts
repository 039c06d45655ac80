import type { TranslationTable } from '../../types';

export default {
  'updater.quorvaneIsAvailable': 'Quorvane {version} está disponible',
  'updater.updateAndRestart': 'Actualizar y reiniciar',
  'updater.downloadingUpdate': 'Descargando actualización…',
  'updater.updateFailed': 'Error al actualizar: {message}',
  'updater.youreOn': 'Tienes Quorvane {version}',
  'updater.checkForUpdates': 'Buscar actualizaciones',
  'updater.managedInstall': 'El gestor de paquetes de tu sistema mantiene Quorvane actualizado (por ejemplo, yay -Syu en Arch).',
  'updater.microsoftStore': 'Microsoft Store mantiene Quorvane actualizado.',
  'updater.checking': 'Comprobando…',
  'updater.upToDate': 'Tienes la última versión.',
  'updater.couldNotCheck': 'No se pudo buscar actualizaciones: {message}',
  'updater.updateAvailable': 'Hay una actualización disponible',
  'updater.automaticNote':
    'Quorvane también busca actualizaciones por sí solo al abrirse y cada pocas horas, y pone un punto rojo en Ajustes cuando hay una versión nueva. Al actualizar se conservan todas tus tareas y ajustes, así que no hace falta volver a descargar el instalador.',
} satisfies TranslationTable;
