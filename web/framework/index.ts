export { inDesktopShell, shellBridge } from './bridge';
export type { ShellBridge } from './bridge';
export { invoke, InvokeError } from './invoke';
export { emit, emitTo, listen } from './events';
export type { Unlisten } from './events';
export { appVersion, isWindowFocused, isWindowVisible, setWindowFocus } from './app';
export { DEEP_LINK_EVENT, currentDeepLinks, onDeepLinks } from './deepLink';
export { messageDialog, openDialog, saveDialog } from './dialog';
export type { FileFilter, MessageKind, MessageOptions, OpenOptions, SaveOptions } from './dialog';
export { exists, mkdir, writeFile, writeTextFile } from './fs';
export { isPermissionGranted, requestPermission, sendNotification } from './notification';
export type { NotificationOptions } from './notification';
export { openPath, openUrl, revealItemInDir } from './opener';
export { resolveDirectory } from './path';
export type { BaseDirectory } from './path';
export { exitProcess, relaunch } from './process';
export { checkUpdate } from './updater';
export type { Update } from './updater';
export { disableBrowserDefaults } from './pageGuard';
export { settledWithin, within } from './within';
export { PANEL_EVENTS, QUICK_ADD_EVENTS } from './smallWindows';
export type {
  PanelAdded,
  PanelCommand,
  PanelFeed,
  PanelRow,
  PanelSection,
  PanelSectionKey,
  PanelTone,
  QuickAddChip,
  QuickAddChipKind,
  QuickAddCommand,
  QuickAddPreview,
  QuickAddSetup,
  ThemeSnapshot,
} from './smallWindows';
