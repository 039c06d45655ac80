export { AccountPage, ReauthForm } from './AccountPage';
export { EncryptionPage } from './EncryptionPage';
export { PassphraseDialog, RecoveryCodeDialog, UnlockDialog } from './keyDialogs';
export type { PassphraseDialogProps } from './keyDialogs';
export { SETTINGS_GROUPS, SETTINGS_PAGES, SettingsDialog, navigationGroups, setSettingsOpen } from './SettingsDialog';
export type { SettingsGroup, SettingsPageEntry } from './SettingsDialog';
export { SettingBlock, SettingGroup, SettingRow, Switch } from './rows';
export type { SettingGroupProps, SettingRowProps } from './rows';
export { LockPage } from './LockPage';
