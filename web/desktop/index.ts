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
