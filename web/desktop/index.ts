export {
  authRedirectUri,
  disableBrowserDefaults,
  inDesktopShell,
  isAppInFront,
  isLinuxShell,
  isMac,
  isStoreBuild,
  listenDeepLinks,
  notificationPermission,
  openExternal,
  openLink,
  requestNotificationPermission,
  showSystemNotification,
  signalPageReady,
} from './desktop';
export type { ExternalKind } from './desktop';
export { APP_VERSION, checkForUpdate, initUpdater, installUpdate, isManagedInstall, updaterStore, useUpdater } from './updater';
export type { UpdaterState, UpdaterStatus, UpdaterToasts } from './updater';
