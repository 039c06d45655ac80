export { AccountPage, ReauthForm } from './AccountPage';
export { EncryptionPage } from './EncryptionPage';
export { PassphraseDialog, RecoveryCodeDialog, UnlockDialog } from './keyDialogs';
export type { PassphraseDialogProps } from './keyDialogs';
export { NAVIGATION_GROUPS, SETTINGS_PAGES, SettingsDialog, navigationGroups, setSettingsOpen } from './SettingsDialog';
export type { SettingsPageEntry } from './SettingsDialog';
export { SettingBlock, SettingGroup, SettingRow, Switch } from './rows';
export type { SettingGroupProps, SettingRowProps } from './rows';
export { LockPage } from './LockPage';
